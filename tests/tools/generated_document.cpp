// Prints the description of the generated document of a seed, and the form of its container:
// generated_document SEED gives {"form": "zip" or "compound", "description": {...}}
#include "tests/support/generated/document_generator.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

int main(int argc, char** argv)
try {
    char* end = nullptr;
    const unsigned long long seed = argc == 2 ? std::strtoull(argv[1], &end, 10) : 0;
    if (argc != 2 || *end != '\0') {
        std::fputs("Usage: generated_document SEED\n", stderr);
        return 2;
    }
    const GeneratedDocument document = GenerateDocument(seed);
    const nlohmann::json printed = {{"form", document.form == standin::StorageForm::Zip ? "zip" : "compound"},
                                    {"description", document.description}};
    std::puts(printed.dump().c_str());
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "generated_document: %s\n", error.what());
    return 1;
}
