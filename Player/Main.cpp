/*
 * Reads the command line with CLI11 and hands over to one of four functions that do the work.
 * Parsing fills local variables that the options are bound to, and the subcommand that was given
 * then decides which function gets them. What that function returns becomes the exit status, and a
 * standard exception that escapes is reported as a refusal.
 */
#include <CLI/CLI.hpp>

#include <iostream>

#include "Player/Commands.h"
#include "Player/Script/Script.h"

namespace {

using Player::ExitStatus;

ExitStatus Run(int argc, char** argv) {
    CLI::App app("Plays composites training lessons, and helps to write them.", "orv");
    app.require_subcommand(1);
    app.footer("Exit status: 0; 1 when a script's step fails; 2 for bad usage, content or script.");

    // CLI11 keeps references to these fields and writes to them while it parses, so they must
    // outlive the parse. Both play and check bind the content folder.
    Player::PlayOptions options;
    const auto addContentOption = [&](CLI::App* command) {
        command->add_option("--content", options.content, "The folder that holds project.json")
            ->type_name("DIR")
            ->capture_default_str();
    };

    CLI::App* play = app.add_subcommand("play", "Run the application");
    addContentOption(play);
    play->add_option("--data", options.data, "Where reports and logs go [$XDG_DATA_HOME/orv]")->type_name("DIR");
    play->add_option("--ca-file", options.caFile, "Trust these certificates in place of the system's")
        ->type_name("FILE");
    play->add_option("--script", options.script, "Play these steps, then quit; - takes them from standard input")
        ->type_name("FILE");
    play->add_flag("--headless", options.headless, "Open no window, and run frames as fast as they go");
    play->add_option("--seed", options.seed, "Make random choices and ids repeat")->type_name("N");
    play->footer(Player::Script::Help());

    CLI::App* check = app.add_subcommand("check", "Load every content file and report what is wrong");
    addContentOption(check);

    std::string name;
    CLI::App* describe = app.add_subcommand("describe", "Show a type's fields, operations and commands");
    describe->add_option("TYPE", name, "A component or asset; without it, all are listed");

    CLI::App* create = app.add_subcommand("new", "Write a default asset into the current folder");
    create->add_option("MENU", name, "Its authoring menu, as `orv describe` lists them")->required();

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 prints the help or the message here. It gives 0 for a request such as --help, and
        // its other codes all become BadInput.
        return app.exit(error) == 0 ? ExitStatus::Success : ExitStatus::BadInput;
    }
    if (*play) return Player::Play(options);
    if (*check) return Player::Check(options.content);
    if (*describe) return Player::Describe(name);
    // Exactly one subcommand is required, so once the other three are ruled out this must be new.
    return Player::NewAsset(name);
}

} // namespace

int main(int argc, char** argv) {
    try {
        return static_cast<int>(Run(argc, argv));
    } catch (const std::exception& error) {
        return static_cast<int>(Player::Refuse({error.what()}));
    }
}
