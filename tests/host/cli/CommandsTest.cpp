/*
 * Runs the built program through the shell and checks what its subcommands info, schemas,
 * select-list and check leave on standard output, on standard error and in the exit status. Calls
 * within one test share the fixture's directory, so files written by one command are there for the
 * next. Failures are judged by expectFailure, which demands status 2 and a reason on standard
 * error.
 */
#include <utility>

#include "tests/host/Envelopes.h"
#include "tests/host/cli/Veskhost.h"

namespace host_test {
namespace {

using testing::HasSubstr;

using Commands = Veskhost;

TEST_F(Commands, InfoShowsVersionsServicesAndProperties) {
    const Outcome outcome = shell("veskhost info");
    for (const char* line : {
             "version\tproduct\t43, 2, 4, 0\n",
             "type\t2\n",
             "service\t2\tUStVA_2024\tvesk_plugin_get_dataprocessing_service_ustva\n",
             "info\t2\tDruckvorlage-Information\t2024_ustva.xml*3.0\n",
             "info\t7\tVeranlagungszeitraum\t2024\n",
             "property\tallowMultipleData\t4294967295\n",
         }) {
        EXPECT_THAT(outcome.out, HasSubstr(line));
    }
    EXPECT_EQ(outcome.err, "");
    EXPECT_EQ(outcome.status, 0);
}

TEST_F(Commands, SchemasWritesAllThatXmllintNeeds) {
    const Outcome outcome = shell("veskhost schemas new/xsd");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.rows().size(), 5U);

    // The relative schema path resolves because each shell call changes into the same directory,
    // where the call above created new/xsd.
    const std::string xmllint = "xmllint --noout --schema new/xsd/tolvar11_UStVA_2024_extern.xsd -";
    EXPECT_EQ(shell(xmllint, example("sammellieferung")).status, 0);
    EXPECT_THAT(shell(xmllint, example("fehler-und-hinweise")).err, HasSubstr("'400,00'"));
}

TEST_F(Commands, SelectListFindsNoOpenEnumerationIn2024) {
    const Outcome all = shell("veskhost select-list");
    // An empty result counts as a failure here, with the code on standard error and no row on
    // standard output.
    expectFailure(all, "610001008 VESK_GLOBAL_KEINE_DATEN_VORHANDEN");
    EXPECT_EQ(all.out, "");
    expectFailure(shell("veskhost select-list --log-level 1 /Unbekannt"), "Keine Informationen zu Feld /Unbekannt");
}

TEST_F(Commands, HelpGoesToStandardOutput) {
    const Outcome outcome = shell("veskhost check --help");
    EXPECT_THAT(outcome.out, HasSubstr("--errors-only"));
    EXPECT_EQ(outcome.status, 0);
}

TEST_F(Commands, BadArgumentsGetOneLineOnStandardError) {
    // The shell splits the arguments at spaces. In the last case "stdin" is the regular file that
    // shell() writes, so it cannot serve as a folder.
    const std::pair<std::string, std::string> cases[] = {
        {"", "command is required"},
        {"chekc -", "chekc"},
        {"check", "FILE is required"},
        {"check --fast -", "--fast"},
        {"check - second.xml", "second.xml"},
        {"check --log-level 5 -", "--log-level"},
        {"check --set test.datum -", "KEY=VALUE"},
        {"check --set test.date=20240705120000 -", "no setting 'test.date'"},
        {"check --set regeln.protokoll=vielleicht -", "true or false"},
        {"check missing.xml", "missing.xml: No such file"},
        {"check .", "Is a directory"},
        {"schemas stdin/xsd", "stdin/xsd: Not a directory"},
    };
    for (const auto& [arguments, reason] : cases) {
        SCOPED_TRACE(arguments);
        const Outcome outcome = shell("veskhost " + arguments, example("voranmeldung"));
        expectFailure(outcome, reason);
        EXPECT_EQ(vesk::util::countChar(outcome.err, '\n'), 1U);
        EXPECT_EQ(outcome.out, "");
    }
}

TEST_F(Commands, AFailedWriteIsAFailure) {
    // These inner redirections take precedence over the one shell() adds. Descriptor 3 opens the
    // pipe for reading and writing, so that opening it for writing on 4 does not block.
    for (const char* command : {
             "veskhost check - >/dev/full",
             "veskhost check - >&-",
             "veskhost info >/dev/full",
             // A pipe whose only reader is gone.
             "mkfifo pipe && exec 3<>pipe 4>pipe 3<&- && veskhost check - >&4",
         }) {
        SCOPED_TRACE(command);
        expectFailure(shell(command, example("voranmeldung")), "standard output");
    }
}

}  // namespace
}  // namespace host_test
