#include "Runtime/RegisterTypes.h"

#include "Runtime/Reporting/DebugCatcher.h"
#include "Runtime/Reporting/ORVDatabaseClient.h"
#include "Runtime/Reporting/ORVDatabaseIntegration.h"
#include "Runtime/Reporting/ORVDatabaseTestHarness.h"
#include "Runtime/Reporting/ORVReporter.h"
#include "Runtime/Reporting/ORVSequenceReport.h"

namespace ORV {

void RegisterReportingTypes(Engine::TypeRegistry& types) {
    types.Add<ORVReporter>();
    types.Add<ORVSequenceReport>();
    types.Add<ORVDatabaseConfig>();
    types.Add<ORVDatabaseClient>();
    types.Add<ORVDatabaseIntegration>();
    types.Add<ORVDatabaseTestHarness>();
    types.Add<DebugCatcher>();
}

} // namespace ORV
