/*
 * Checks reading typed members out of a ClassObject by name. The list tests wrap a list object in
 * a holder, sound or damaged in one place, and read it through Int32List. The last test reads
 * several members in a row, since MemberReader keeps its first error and lets the caller ask Ok
 * once at the end.
 */
#include "engine/serial/MemberReader.h"

#include "engine/serial/GenericList.h"
#include "engine/serial/MemberWriter.h"

#include <gtest/gtest.h>

namespace engine::serial {
namespace {

const std::string intList = GenericList::TypeName("System.Int32", GenericList::coreLibrary);

// A list as the platform leaves it after growing: capacity beyond its size.
ObjectPtr GrownIntList(Int32Array items, int32_t size) {
    ObjectPtr list = GenericList::Make(intList, TypeInfo::PrimitiveArray(PrimitiveType::Int32),
                                       std::make_shared<Int32Array>(std::move(items)));
    // Members are reached by position, 0 for the items and 1 for the size in use, so this depends
    // on the order in which Make lays them out.
    list->members[1].value = size;
    list->members[2].value = int32_t{17};
    return list;
}

ClassObject Holding(Value list) {
    ClassObject object("R", "L");
    object.members = {{"list", GenericList::MemberType(intList), std::move(list)}};
    return object;
}

TEST(MemberReader, TakesAListsElementsInUseOnly) {
    const ClassObject holder = Holding(GrownIntList({3, 4, 0, 0}, 2));
    MemberReader reader(holder);
    Int32ArrayPtr out;
    reader.Int32List("list", out);
    ASSERT_TRUE(reader.Ok()) << reader.Error();
    EXPECT_EQ(*out, (Int32Array{3, 4}));
}

TEST(MemberReader, RefusesDamagedLists) {
    ObjectPtr wrongElement = GrownIntList({1}, 1);
    // Only the type name changes; the items stay a valid int array, so the name itself has to be
    // checked.
    wrongElement->name = GenericList::TypeName("System.String", GenericList::coreLibrary);
    ObjectPtr noItems = GrownIntList({1}, 1);
    noItems->members[0].value = std::monostate{};
    const std::vector<std::pair<const char*, Value>> cases = {
        {"size beyond capacity", GrownIntList({1, 2}, 3)},
        {"negative size", GrownIntList({1, 2}, -1)},
        {"list of another element type", wrongElement},
        {"list without items", noItems},
        {"a number instead of a list", int32_t{5}},
    };
    for (const auto& [fault, list] : cases) {
        const ClassObject holder = Holding(list);
        MemberReader reader(holder);
        Int32ArrayPtr out = std::make_shared<Int32Array>(Int32Array{9});
        reader.Int32List("list", out);
        EXPECT_FALSE(reader.Ok()) << fault;
        EXPECT_EQ(*out, Int32Array{9}) << fault << ": output left as it was";
    }
}

TEST(MemberReader, StopsAtTheFirstFault) {
    MemberWriter writer("R", "L");
    writer.Int32("a", 1);
    writer.String("b", "x");
    writer.Int32("c", 3);
    const ObjectPtr object = writer.Take();
    // Reading this null as a String is accepted, so it is not the fault that stops the reader.
    object->members[1].value = std::monostate{};

    MemberReader reader(*object);
    int32_t a = 0, c = 0, missing = 42;
    std::string b = "before";
    bool wrongType = false;
    reader.Int32("a", a);
    reader.String("b", b);
    // c holds an Int32, so asking for a Bool is the first fault. The next line asks for the right
    // type and must still get nothing.
    reader.Bool("c", wrongType);
    reader.Int32("c", c);
    reader.Int32("zz", missing);
    EXPECT_FALSE(reader.Ok());
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, "") << "a null text reads as empty";
    EXPECT_EQ(c, 0) << "nothing is read after a fault";
    EXPECT_NE(reader.Error().find("R.c"), std::string::npos) << reader.Error();
}

} // namespace
} // namespace engine::serial
