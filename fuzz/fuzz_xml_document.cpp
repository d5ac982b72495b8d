// XML documents of the object layer (core/xml): any text is either refused
// with zr::Exception or read into a tree that saves, reopens and saves again
// to the very same text; a clone saves to that text too.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Exception.h"
#include "core/xml/Document.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"
#include "fuzz/FuzzSupport.h"

namespace {

std::vector<qxfuzz::Seed> MakeSeeds()
{
    std::vector<qxfuzz::Seed> seeds;
    const auto save = [&seeds](const char* name, const xml::Document& document) {
        std::string text;
        document.SaveToBuffer(text, true);
        seeds.emplace_back(name, text);
    };

    xml::Document scalars("scalars.xml");
    xml::Group* root = scalars.CreateRoot("DataRoot");
    root->AddElement(std::make_unique<xml::Element>("Flag", true));
    root->AddElement(std::make_unique<xml::Element>("Count", -42));
    root->AddElement(std::make_unique<xml::Element>("Real", 2.5));
    root->AddElement(std::make_unique<xml::Element>("Name", "Lobby & <Hall> \"A\" 'b'"));
    root->AddElement(std::make_unique<xml::Element>("Blank", std::string()));
    scalars.SetContentVersion("11.8.14.0");
    scalars.SetRuntimeVersion(0x0B080E00u);
    save("scalars.xml", scalars);

    xml::Document lists("lists.xml");
    root = lists.CreateRoot("Lists");
    root->AddElement(std::make_unique<xml::Element>("Ints", std::vector<int>{1, -2, 3}));
    root->AddElement(std::make_unique<xml::Element>("Reals", std::vector<double>{0.5, -1e6, 3.25}));
    root->AddElement(std::make_unique<xml::Element>("Floats", std::vector<float>{1.5f, 2.0f}));
    root->AddElement(std::make_unique<xml::Element>("Texts", std::vector<std::string>{"a,b", "[c]", ""}));
    root->AddElement(xml::Element::FromValueText("Nested", "[[0,1],[],[2]]", xml::Element::S_KindInt));
    save("lists.xml", lists);

    xml::Document nested("nested.xml");
    root = nested.CreateRoot("Project");
    xml::Group* objects = root->AddGroup("Objects");
    for (int i = 0; i < 3; ++i) {
        xml::Group* object = objects->AddGroup("Object" + std::to_string(i));
        object->AddElement(std::make_unique<xml::Element>("Index", i));
        object->AddComment("object " + std::to_string(i));
        object->AddGroup("Attributes")->AddElement(std::make_unique<xml::Element>("Zürich", "Süd"));
    }
    root->AddGroup("Settings");
    save("nested.xml", nested);
    return seeds;
}

std::string Save(const xml::Document& document, const char* what)
{
    std::string text;
    try {
        document.SaveToBuffer(text, true);
    } catch (const zr::Exception& error) {
        qxfuzz::Finding(what, error.what());
    }
    return text;
}

}  // namespace

QXFUZZ_SEED_INITIALIZE(MakeSeeds)

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input = qxfuzz::AsText(data, size);

    // The quiet form must not throw at all.
    xml::Document quiet;
    const bool quietLoaded = quiet.LoadFromBuffer(input, false);

    xml::Document document;
    try {
        document.LoadFromBuffer(input, true);
    } catch (const zr::Exception&) {
        if (quietLoaded) {
            qxfuzz::Finding("the quiet load accepted what the required load refused");
        }
        return 0;
    }
    if (!quietLoaded) {
        qxfuzz::Finding("the required load accepted what the quiet load refused");
    }

    const std::string first = Save(document, "a loaded document cannot be saved");
    xml::Document reopened;
    try {
        reopened.LoadFromBuffer(first, true);
    } catch (const zr::Exception& error) {
        qxfuzz::Finding("a saved document cannot be reopened", error.what(), first);
    }
    const std::string second = Save(reopened, "a reopened document cannot be saved");
    qxfuzz::ExpectSameText("save, reopen, save changed the document", first, second);

    const std::unique_ptr<xml::Document> clone = document.Clone();
    qxfuzz::ExpectSameText("a clone saves differently", first, Save(*clone, "a clone cannot be saved"));
    return 0;
}
