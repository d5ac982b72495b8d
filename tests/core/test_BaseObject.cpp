#include "core/BaseObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

/// A project object kind that records renames, as the object model's does.
class Renamed : public BaseObject {
public:
    using BaseObject::BaseObject;
    void StoreName(const std::string& name) override {
        renames.push_back(name);
        BaseObject::StoreName(name);
    }
    std::string GetTypeText() const override { return "Test Object"; }
    std::vector<std::string> renames;
};

qx::GlobalID MakeId(std::uint8_t first) {
    qx::GlobalID id;
    id.bytes[0] = first;
    id.bytes[15] = 0xEE;
    return id;
}

}  // namespace

TEST(BaseObjectTest, StoresAndReplacesItsIdentity) {
    Renamed object(MakeId(1), -1, "Server 1");
    EXPECT_EQ(object.GetId(), -1);
    EXPECT_EQ(object.GetGlobalId(), MakeId(1));
    EXPECT_EQ(object.GetName(), "Server 1");

    BaseObject& base = object;
    base.StoreIndex(42);
    base.StoreGlobalID(MakeId(2));
    base.StoreName("Server 2");  // reaches the override
    EXPECT_EQ(object.GetId(), 42);
    EXPECT_EQ(object.GetGlobalId(), MakeId(2));
    EXPECT_EQ(object.GetName(), "Server 2");
    EXPECT_EQ(object.renames, std::vector<std::string>{"Server 2"});
    EXPECT_EQ(base.GetTypeText(), "Test Object");
}

TEST(BaseObjectTest, StoringItsOwnNameKeepsIt) {
    Renamed object(qx::GlobalID::Nil(), 3, "Queue");
    object.BaseObject::StoreName(object.GetName());
    EXPECT_EQ(object.GetName(), "Queue");
}
