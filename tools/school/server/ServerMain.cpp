/*
 * Turns the command line into a running school server. The options become a port, a records path
 * and a `Misbehaviour`; then the school is loaded, the server starts listening, its URL is printed
 * and the event loop runs. A `SetupError` from any of these steps ends the program with a message
 * and a failure code.
 */
#include "school/server/SchoolFiles.h"
#include "school/server/SchoolServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include <iostream>

int main(int argc, char **argv)
{
    // Must exist before `applicationDirPath` is asked for, as the default paths are built from it.
    QCoreApplication application(argc, argv);
    const QDir home(QCoreApplication::applicationDirPath());

    const QCommandLineOption settings("settings",
                                      "The signing key and the pupils (default: school.ini beside the program).",
                                      "file", home.filePath("school.ini"));
    // Has no default value here, because the default depends on where `--settings` points and is
    // worked out after parsing.
    const QCommandLineOption records(
        "records", "Where the pupils' records are kept (default: records.json beside the settings).", "file");
    const QCommandLineOption books("books", "The book packs (default: school/ beside the program).", "folder",
                                   home.filePath("school"));
    const QCommandLineOption port("port", "The port; 0 takes a free one (default: 8086).", "number", "8086");
    const QCommandLineOption endless("endless-packs",
                                     "For trying a game's limits: every pack's body goes on for ever, as behind a "
                                     "proxy or captive portal gone wrong. The API is unchanged.");
    const QCommandLineOption padded(
        "padded-answers",
        "For trying a game's limits: the answers to COMMAND (a resource such as Login, or a type such as "
        "getWeekTable; every command of the API without it) carry COUNT blanks after their JSON, counted in their "
        "length, or blanks for ever and no length, or blanks for ever in one chunk that claims 2^63 - 1 bytes.",
        "[COMMAND=]COUNT|endless|chunked");
    const QCommandLineOption pace("pack-pace",
                                  "For trying a game's limits: every pack's body comes at this pace, under its "
                                  "honest length, such as 1/3000 for a byte every three seconds.",
                                  "BYTES/MILLISECONDS");

    const QCommandLineOption stretched(
        "stretched-field",
        "For trying a game's limits: the field FIELD of the resp_data of every answer to COMMAND (a resource such as "
        "Login, or a type such as getWeekTable) is a text of LENGTH zeros.",
        "COMMAND.FIELD=LENGTH");
    const QCommandLineOption crowded(
        "crowded-list",
        "For trying a game's limits: the list LIST of every answer to COMMAND (resp_data too, where it is a JSON text "
        "of a list) holds COUNT copies of its first item, whose integer FIELD counts up from that item's.",
        "COMMAND.LIST.FIELD=COUNT");

    QCommandLineParser parser;
    parser.setApplicationDescription(
        "A stand-in for a school's server, on loopback only. Prints its base URL once it listens.");
    parser.addHelpOption();
    parser.addOptions({settings, records, books, port, endless, padded, pace, stretched, crowded});
    // Ends the program itself after `--help` or on an unknown option, so the code below sees a
    // well-formed command line.
    parser.process(application);

    try {
        bool isPort = false;
        // Refuses "abc", "-1" and "70000", which do not fit 16 bits, but lets 0 through for a free
        // port.
        const quint16 portNumber = parser.value(port).toUShort(&isPort);
        if (!isPort) throw SetupError(parser.value(port) + " is not a port");
        // With `--settings /srv/a/school.ini` the records go to /srv/a/records.json, not beside
        // the program.
        const QString recordsFile = parser.isSet(records)
                                        ? parser.value(records)
                                        : QFileInfo(parser.value(settings)).dir().filePath("records.json");

        // An option that is not given leaves its member empty, and so that misbehaviour off. The
        // parsing happens inside the `try`, so a malformed value is reported like any other setup
        // error.
        Misbehaviour misbehaviour;
        if (parser.isSet(padded)) misbehaviour.paddedAnswers = Misbehaviour::Padding::parse(parser.value(padded));
        if (parser.isSet(pace)) misbehaviour.packPace = Misbehaviour::Pace::parse(parser.value(pace));
        if (parser.isSet(stretched))
            misbehaviour.stretchedField = Misbehaviour::Stretch::parse(parser.value(stretched));
        if (parser.isSet(crowded)) misbehaviour.crowdedList = Misbehaviour::Crowd::parse(parser.value(crowded));

        // The school is loaded in full before the constructor reads the records and opens the
        // port. The server is local to this block and lives until `exec` returns.
        SchoolServer server(SchoolFiles::load(parser.value(settings), parser.value(books)), recordsFile, portNumber,
                            parser.isSet(endless), misbehaviour);
        // `std::endl` flushes, so a program reading this through a pipe has the URL before the
        // event loop starts. With port 0 this line tells which port was taken.
        std::cout << server.apiUrl().toString().toStdString() << std::endl;
        return QCoreApplication::exec();
    } catch (const SetupError &error) {
        // Goes to the error stream, so standard output carries nothing but the URL.
        std::cerr << "school-server: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
