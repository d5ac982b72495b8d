#pragma once

// Shared pieces of the stored-form tests: a creator of the test kinds, a small
// project, and the three in-memory forms built from or read back into text.

#include <memory>
#include <string>

#include "core/CompressedBuffer.h"
#include "model/objects/ObjectDB.h"
#include "model/objects/ObjectTypeNames.h"
#include "model/objects/Settings.h"
#include "model/objects/SettingsAttr.h"
#include "project/LockedCharacterExchange.h"
#include "project/LockedXmlProjectData.h"
#include "project/StringXmlProjectData.h"
#include "project/ZippedXmlProjectData.h"
#include "tests/model/SimObjectTestKinds.h"

namespace formtest {

inline std::unique_ptr<SimObject> CreateTestObject(const std::string& kind, const std::string&)
{
    if (kind == GetObjectTypeIdentifier(SimObjectToken))
        return std::make_unique<simobjecttest::Token>();
    return nullptr;
}

enum class Form { Text, Zipped, Locked };

inline const char* FormName(Form form)
{
    return form == Form::Text ? "text" : form == Form::Zipped ? "compressed" : "locked";
}

/// The stored bytes of a form that holds `text` (as its writer makes them).
inline ByteList Encode(Form form, const std::string& text)
{
    switch (form) {
    case Form::Text:
        return ByteList(text.begin(), text.end());
    case Form::Zipped:
        return DeflateText(text);
    case Form::Locked:
        return ScrambleBytes(DeflateText(ExchangeLockedCharacters(text)), GetLockedFormKey());
    }
    return ByteList();
}

/// The text a form's bytes hold.
inline std::string Decode(Form form, const ByteList& bytes)
{
    switch (form) {
    case Form::Text:
        return std::string(bytes.begin(), bytes.end());
    case Form::Zipped:
        return InflateToText(bytes);
    case Form::Locked:
        return ExchangeLockedCharacters(InflateToText(UnscrambleBytes(bytes, GetLockedFormKey())));
    }
    return std::string();
}

inline std::unique_ptr<XmlProjectData> MakeForm(Form form, const ByteList& bytes)
{
    switch (form) {
    case Form::Text:
        return std::make_unique<StringXmlProjectData>(std::string(bytes.begin(), bytes.end()), CreateTestObject);
    case Form::Zipped:
        return std::make_unique<ZippedXmlProjectData>(bytes, CreateTestObject);
    case Form::Locked:
        return std::make_unique<LockedXmlProjectData>(bytes, CreateTestObject);
    }
    return nullptr;
}

/// Saves through the form's own writer and hands back its bytes.
inline ByteList Save(Form form, const ObjectDB& db, const Settings& settings)
{
    switch (form) {
    case Form::Text: {
        StringXmlProjectData data;
        data.Save(db, settings);
        return ByteList(data.GetText().begin(), data.GetText().end());
    }
    case Form::Zipped: {
        ZippedXmlProjectData data;
        data.Save(db, settings);
        return data.GetBytes();
    }
    case Form::Locked: {
        LockedXmlProjectData data;
        data.Save(db, settings);
        return data.GetBytes();
    }
    }
    return ByteList();
}

inline int Seed(const Settings& settings)
{
    return settings.FindAttribute(SettingsAttr::RandomSeed::TypeId())->GetData().GetInt();
}

}  // namespace formtest
