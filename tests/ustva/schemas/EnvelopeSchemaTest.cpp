/*
 * Validates example documents with the external program xmllint against the envelope schema. The
 * clean examples must pass, and copies with a single fault each must be rejected.
 */
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include <gmock/gmock.h>
#include <sys/wait.h>

namespace {

// The exit statuses of xmllint; a malformed document or schema has others.
constexpr int kValid = 0;
// Comparing with this status and not just with any failure keeps a malformed document, or a
// missing xmllint, from counting as a rejection.
constexpr int kInvalid = 3;

std::string readExample(const std::string& name) {
    std::ifstream in(EXAMPLE_DIR "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int runXmllint(const std::string& document) {
    // The dash makes xmllint read the document from standard input, so no temporary file is
    // needed.
    std::FILE* input = popen("xmllint --noout --schema '" SCHEMA_DIR "/tolvar11_UStVA_2024_extern.xsd' -", "w");
    if (input == nullptr) {
        return -1;
    }
    std::fputs(document.c_str(), input);
    // pclose closes the input, which ends the document for xmllint, and waits for the exit status.
    const int status = pclose(input);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(EnvelopeSchema, AcceptsTheCleanExamples) {
    for (const char* name :
         {"voranmeldung.xml", "dauerfristverlaengerung.xml", "sondervorauszahlung.xml", "sammellieferung.xml"}) {
        EXPECT_EQ(runXmllint(readExample(name)), kValid) << name;
    }
}

TEST(EnvelopeSchema, RejectsAFaultInAnyLayerOfTheEnvelope) {
    const struct {
        std::string original;
        std::string faulty;
    } cases[] = {
        {"<Kz81>", "<Kz99>1</Kz99><Kz81>"},
        {"<Kz81>", "<Kz41>1</Kz41><Kz81>"},
        {"4312.77", "4312,77"},
        {"Muster GmbH</Name>", "Muster GmbH </Name>"},
        {R"(version="2024")", R"(version="2023")"},
        {"urn:vesk:ustva:2024", "urn:vesk:ustva:2023"},
        {"</Nutzdaten>", "</Nutzdaten><Nutzdaten/>"},
        {"<NutzdatenTicket>1</NutzdatenTicket>", ""},
        {"<HerstellerID>12345", "<HerstellerID>1234"},
    };
    for (const auto& entry : cases) {
        std::string document = readExample("voranmeldung.xml");
        // Changes the first match only. If the text is not in the example, find returns npos and
        // replace throws, so an outdated case cannot pass unnoticed.
        document.replace(document.find(entry.original), entry.original.size(), entry.faulty);
        EXPECT_EQ(runXmllint(document), kInvalid) << entry.original << " -> " << entry.faulty;
    }
}

}  // namespace
