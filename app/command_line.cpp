// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The command line, read before the application object exists.
#include "command_line.h"

#include "game_number_text.h"
#include "translations.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <cstdio>

namespace {

// Options that the application object takes for itself: a session manager
// restarts the game with -session, and a player may choose the platform or
// the style.
struct QtOption {
    const char* name;
    bool takesValue;
};
constexpr QtOption kQtOptions[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},
    {"qwindowtitle", true},    {"session", true},
    {"display", true},         {"geometry", true},
    {"style", true},           {"stylesheet", true},
    {"reverse", false},        {"widgetcount", false},
    {"nograb", false},         {"dograb", false},
};

void Print(std::FILE* stream, const QString& text) {
    std::fputs(qUtf8Printable(text), stream);
}

struct Options {
    QCommandLineOption help;
    QCommandLineOption version;
    QCommandLineOption game;
};

// The game's options on `parser`, in the language of the catalogues installed
// when it is called; Qt's own are hidden from the help.
Options DeclareOptions(QCommandLineParser& parser) {
    // Qt's options are single words after one dash (-platform, -style).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "A tile puzzle: clear the board by removing groups of one color."));
    // Qt's own help option would offer --help-all, which lists the options of
    // an application object that does not exist yet.
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("CommandLine", "Displays help on commandline options."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption game(
        QStringLiteral("game"),
        QCoreApplication::translate(
            "CommandLine",
            "Starts with the game of this number, such as 5-123456789 (level, dash, number)."),
        QStringLiteral("L-N"));
    parser.addOption(game);
    for (const QtOption& qtOption : kQtOptions) {
        QCommandLineOption option(QString::fromLatin1(qtOption.name));
        if (qtOption.takesValue)
            option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    return {help, version, game};
}

} // namespace

CommandLine ReadCommandLine(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    const Options options = DeclareOptions(parser);
    const bool parsed = parser.parse(arguments);
    const bool unexpected = !parsed || !parser.positionalArguments().isEmpty();
    const bool helpAsked = parsed && parser.isSet(options.help);
    CommandLine commandLine;
    QString gameText;
    drupo::ParsedGameNumber game;
    if (parsed && parser.isSet(options.game)) {
        // The last one given counts, as with any option given twice.
        gameText = parser.values(options.game).constLast();
        game = ParseGameNumber(gameText);
        if (game.ok())
            commandLine.game = game.game;
    }
    if (!unexpected && game.ok() && !helpAsked && !parser.isSet(options.version))
        return commandLine;

    // The help names the program as it was started, which it learns from an
    // application object: one without a display.
    int count = argc;
    QCoreApplication application(count, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Drupo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(DRUPO_VERSION));
    // The answer in the player's language: with an application object the
    // catalogues load, and the options are declared again under them.
    drupo::InstallTranslations(application, QLocale::system().uiLanguages(),
                               drupo::TranslationsFolder());
    QCommandLineParser answer;
    DeclareOptions(answer);
    answer.parse(arguments);
    if (unexpected) {
        const QString error =
            parsed ? QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.")
                         .arg(answer.positionalArguments().constFirst())
                   : answer.errorText();
        Print(stderr, error + QStringLiteral("\n\n") + answer.helpText());
        commandLine.exitStatus = 2;
    } else if (!game.ok()) {
        Print(stderr, QCoreApplication::translate("CommandLine", "'%1' is not a game number. %2")
                              .arg(gameText, GameNumberProblem(game.error)) +
                          QStringLiteral("\n"));
        commandLine.exitStatus = 2;
    } else if (helpAsked) {
        Print(stdout, answer.helpText());
        commandLine.exitStatus = 0;
    } else {
        Print(stdout, QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                    QCoreApplication::applicationVersion()));
        commandLine.exitStatus = 0;
    }
    return commandLine;
}
