/*
 * Turns triangles into a mesh of the places where an agent's centre may be, then searches it. The
 * constructor cuts the scenery into voxels (`Grid`, `FindGround`), joins them into polygons
 * (`BuildPolygons`) and hands those to Detour (`Load`). Should a step fail, `query` stays null and
 * `FindPath` gives nothing. The agent's size counts only while building: the ground is shrunk by
 * the radius, so a search can treat the agent as a point.
 */
#include "Engine/Navigation/NavigationMesh.h"

#include <glm/gtc/type_ptr.hpp>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <numeric>

#include "Engine/Core/Lists.h"

namespace Engine {
namespace {

using glm::value_ptr;

constexpr float kSteepestSlope = 45;
constexpr float kHighestStep = 0.25f;
constexpr int kMostPolygons = 2048; ///< In one path.

static_assert(sizeof(Vec3) == 3 * sizeof(float), "lists of points are handed over as floats");

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// The voxels that the scenery is cut into. They grow with the floor, so that the work stays bounded.
struct Grid {
    // `walkable` must not be empty. Obstacles do not widen the box; its top leaves headroom above
    // the highest floor, so that what hangs low over that floor still counts.
    Grid(const std::vector<Vec3>& walkable, AgentSize size) : lowest(walkable.front()), highest(lowest) {
        for (const Vec3& corner : walkable) {
            lowest = glm::min(lowest, corner);
            highest = glm::max(highest, corner);
        }
        lowest.y -= kHighestStep;
        highest.y += size.height + kHighestStep;
        const Vec3 extent = highest - lowest;
        // A radius of 0.3 asks for cells of 0.1, but a floor 100 wide raises them to 100 / 512,
        // about 0.195; the radius is then 2 cells.
        cellSize = std::max({size.radius / 3, extent.x / 512, extent.z / 512});
        cellHeight = std::max(0.02f, extent.y / 4096);
        // Radius and height round up and the climb rounds down, so rounding makes the agent bigger
        // and its step lower: a step of 0.25 in cells of 0.02 is 12.5, taken as 12.
        radius = RoundToInt(std::ceil(size.radius / cellSize));
        height = RoundToInt(std::ceil(size.height / cellHeight));
        climb = RoundToInt(std::floor(kHighestStep / cellHeight));
    }

    Vec3 lowest, highest;
    float cellSize, cellHeight;
    int radius, height, climb; ///< The agent's, in cells.
};

bool Rasterize(rcContext& context, const std::vector<Vec3>& corners, bool walkable, rcHeightfield& field) {
    if (corners.empty()) return true;
    const float* floats = value_ptr(corners.front());
    const int count = CountOf(corners) / 3;
    std::vector<int> indices(corners.size());
    std::iota(indices.begin(), indices.end(), 0);
    // Triangles start out as unwalkable. Obstacles stay so, as do walkable ones steeper than the
    // limit: they take up room but are not marked as ground.
    std::vector<unsigned char> areas(count, RC_NULL_AREA);
    if (walkable)
        rcMarkWalkableTriangles(&context, kSteepestSlope, floats, CountOf(corners), indices.data(), count,
                                areas.data());
    return rcRasterizeTriangles(&context, floats, areas.data(), count, field);
}

/// The voxels with room to stand on them. Null on failure, as below.
Owned<rcCompactHeightfield> FindGround(rcContext& context, const Scenery& scenery, const Grid& grid) {
    const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    Owned<rcCompactHeightfield> ground(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    int columns = 0, rows = 0;
    rcCalcGridSize(value_ptr(grid.lowest), value_ptr(grid.highest), grid.cellSize, &columns, &rows);
    bool sound = columns > 0 && rows > 0 &&
                 rcCreateHeightfield(&context, *field, columns, rows, value_ptr(grid.lowest), value_ptr(grid.highest),
                                     grid.cellSize, grid.cellHeight) &&
                 Rasterize(context, scenery.walkable, true, *field) &&
                 Rasterize(context, scenery.obstacles, false, *field);
    if (sound) {
        // Low obstacles first become ground where their top is within a step of the floor beneath;
        // then spans without headroom are struck out. Eroding comes last, and keeps the agent's
        // centre a radius away from walls and edges.
        rcFilterLowHangingWalkableObstacles(&context, grid.climb, *field);
        rcFilterWalkableLowHeightSpans(&context, grid.height, *field);
        sound = rcBuildCompactHeightfield(&context, grid.height, grid.climb, *field, *ground) &&
                rcErodeWalkableArea(&context, grid.radius, *ground);
    }
    if (!sound) ground.reset();
    return ground;
}

Owned<rcPolyMesh> BuildPolygons(const Scenery& scenery, const Grid& grid) {
    // In cells.
    constexpr int kSmallestIsland = 16;
    // An area, like the one above: in cells of 0.1, regions under 4 square metres are merged with
    // a neighbour where possible, and islands under 0.16 are dropped.
    constexpr int kSmallestRegion = 400;
    constexpr float kOutlineError = 1.1f;
    constexpr int kLongestEdge = 40;

    rcContext context(false);
    const Owned<rcCompactHeightfield> ground = FindGround(context, scenery, grid);
    const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    const bool sound = ground && rcBuildDistanceField(&context, *ground) &&
                       rcBuildRegions(&context, *ground, 0, kSmallestIsland, kSmallestRegion) &&
                       rcBuildContours(&context, *ground, kOutlineError, kLongestEdge, *outlines) &&
                       rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons);
    if (!sound) polygons.reset();
    return polygons;
}

bool Load(dtNavMesh& mesh, const rcPolyMesh& polygons, const Grid& grid) {
    const std::vector<unsigned short> flags(polygons.npolys, 1); // Queries pass over a polygon without any.
    dtNavMeshCreateParams parameters{};
    parameters.verts = polygons.verts;
    parameters.vertCount = polygons.nverts;
    parameters.polys = polygons.polys;
    parameters.polyAreas = polygons.areas;
    parameters.polyFlags = flags.data();
    parameters.polyCount = polygons.npolys;
    parameters.nvp = polygons.nvp;
    parameters.walkableClimb = kHighestStep;
    // The vertices are whole cells counted from `bmin`; these sizes turn them back into world
    // units.
    parameters.cs = grid.cellSize;
    parameters.ch = grid.cellHeight;
    rcVcopy(parameters.bmin, polygons.bmin);
    rcVcopy(parameters.bmax, polygons.bmax);

    unsigned char* data = nullptr;
    int size = 0;
    // Detour refuses to build from no polygons, so a scene with nowhere to stand fails here. Once
    // loaded, the data belongs to the mesh, which frees it.
    return dtCreateNavMeshData(&parameters, &data, &size) && dtStatusSucceed(mesh.init(data, size, DT_TILE_FREE_DATA));
}

/// Moves `point` onto the mesh, and gives its polygon; 0 when there is none within `reach`.
dtPolyRef Snap(const dtNavMeshQuery& query, Vec3& point, float reach) {
    constexpr float kFarthest = 1e6f;
    // Written so that a NaN is turned away too, since comparing it gives false.
    if (!(Length(point) < kFarthest)) return 0;
    const Vec3 given = point;
    const Vec3 extents(reach);
    const dtQueryFilter filter;
    dtPolyRef polygon = 0;
    query.findNearestPoly(value_ptr(given), value_ptr(extents), &filter, &polygon, value_ptr(point));
    return polygon;
}

} // namespace

NavigationMesh::NavigationMesh(const Scenery& scenery, AgentSize size) : mesh(std::make_unique<dtNavMesh>()) {
    if (scenery.walkable.empty()) return;
    const Grid grid(scenery.walkable, size);
    const Owned<rcPolyMesh> polygons = BuildPolygons(scenery, grid);
    if (!polygons || !Load(*mesh, *polygons, grid)) return;
    query = std::make_unique<dtNavMeshQuery>();
    if (dtStatusFailed(query->init(mesh.get(), 2 * kMostPolygons))) query.reset();
}

// Defined here because the header only declares the Detour types, which must be complete to be
// deleted.
NavigationMesh::~NavigationMesh() = default;

std::vector<Vec3> NavigationMesh::FindPath(Vec3 from, Vec3 to) const {
    if (!query) return {};
    // The start must be close to the mesh, while the target may be far off and still draw the
    // agent to the nearest polygon. Each box reaches that far both ways along every axis.
    const dtPolyRef first = Snap(*query, from, 3);
    const dtPolyRef last = Snap(*query, to, 100);
    if (first == 0 || last == 0) return {};

    const dtQueryFilter filter;
    std::vector<dtPolyRef> corridor(kMostPolygons);
    int length = 0;
    query->findPath(first, last, value_ptr(from), value_ptr(to), &filter, corridor.data(), &length, kMostPolygons);
    if (length == 0) return {};

    // A corridor that falls short ends at its own nearest point. Every crossing is a corner, for its height.
    std::vector<Vec3> corners(2 * length + 2);
    int count = 0;
    query->findStraightPath(value_ptr(from), value_ptr(to), corridor.data(), length, value_ptr(corners.front()),
                            nullptr, nullptr, &count, CountOf(corners), DT_STRAIGHTPATH_ALL_CROSSINGS);
    corners.resize(count);
    return corners;
}

} // namespace Engine
