/*
 * Parses a JSON text, changes it at random places and writes it out again. Each change first lists
 * the places of the tree with their names, picks a name and then one of its places, and there
 * either grafts in a piece from a place of the same name or alters the value by its type. All
 * choices come from one generator, so the same text and seed give the same result.
 */
#include "fuzz/support/json_mutator.h"

#include "fuzz/support/target.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <numbers>
#include <random>

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;

constexpr std::int64_t kIntegers[] = {0, 1, 2, 3, -1, -2, 99, 255, 256, 65536, 1 << 30, INT_MAX, INT_MIN};
constexpr double kNumbers[] = {0,
                               1,
                               0.5,
                               std::numbers::pi,
                               2 * std::numbers::pi,
                               1e-9,
                               1e-20,
                               1e-40,
                               1e3,
                               1e6,
                               3e9,
                               1e19,
                               3e38,
                               1e39,
                               1e155,
                               1.7e308,
                               1e-6,
                               1e-160,
                               5e-324};
// The NUL needs its length spelled out, since a view made from the literal alone would end before
// it.
constexpr std::string_view kPieces[] = {"/",
                                        "..",
                                        ".",
                                        "@",
                                        "*",
                                        "\\",
                                        "\"",
                                        "'",
                                        "`",
                                        ",",
                                        "=",
                                        "(",
                                        ")",
                                        "<",
                                        ">",
                                        "-1",
                                        "^",
                                        " ",
                                        "%s",
                                        "\r\n",
                                        "\t",
                                        {"\0", 1},
                                        "\xF0\x9F\x94\xA9",
                                        "99999999999",
                                        "<GTOL-FLAT>",
                                        "<config_name=",
                                        "thread",
                                        "weldment",
                                        "texture"};

/// A value, and the name of the member that it is or lies in.
struct Place {
    // Points into the tree, so it holds only until the tree's structure changes.
    Json* value;
    std::string name;
};

// The first element speaks for the whole list.
bool IsListOfNumbers(const Json& value) { return value.is_array() && !value.empty() && value[0].is_number(); }

// The numbers of a list are too many to be places of their own.
void CollectPlaces(Json& value, const std::string& name, std::vector<Place>& places)
{
    // A container is a place as well as its members. {"a": [{"b": 1}]} gives the names "", "a",
    // "a[]" and "b".
    places.push_back({&value, name});
    if (!value.is_structured() || IsListOfNumbers(value))
        return;
    for (auto member = value.begin(); member != value.end(); ++member)
        CollectPlaces(*member, value.is_object() ? member.key() : name + "[]", places);
}

std::vector<Place> PlacesIn(Json& top)
{
    std::vector<Place> places;
    CollectPlaces(top, "", places);
    return places;
}

// Changed strings may no longer be valid UTF-8, on which dump would throw by default. The handler
// writes a replacement character instead.
std::string Written(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

class Mutator {
public:
    explicit Mutator(unsigned seed) : m_random(seed) {}

    void ChangeSomething(Json& top)
    {
        // Listed afresh for each change, because the one before may have moved or removed values.
        const std::vector<Place> places = PlacesIn(top);
        const Place& place = AnyPlace(places);
        // One change in eight is a graft. Of the rest one in ten touches many numbers, which
        // leaves about 79 in 100 for a change to a single place.
        if (OneIn(8))
            Graft(place, places);
        else if (OneIn(10))
            ChangeManyNumbers(OneIn(2) ? top : *place.value, 1 + Below(20));
        else
            Change(*place.value);
    }

    // Both lists are temporaries that last until the end of the statement, so the chosen place
    // stays valid throughout the graft.
    void GraftSomething(Json& top, Json& donor) { Graft(AnyPlace(PlacesIn(top)), PlacesIn(donor)); }

private:
    // The count must not be 0. The result lies between 0 and count - 1.
    std::size_t Below(std::size_t count) { return m_random() % count; }
    bool OneIn(std::size_t count) { return Below(count) == 0; }

    template <class List>
    auto OneOf(const List& list) -> decltype(list[0])
    {
        return list[Below(std::size(list))];
    }

    // Each name has the same chance, or the few common members would get nearly all the attention.
    const Place& AnyPlace(const std::vector<Place>& places)
    {
        // With 1000 places called "x" and one called "radius", each name is picked half the time.
        // The keys are views of the places' names, and the result refers into the caller's list.
        std::map<std::string_view, std::vector<const Place*>> byName;
        for (const Place& place : places)
            byName[place.name].push_back(&place);
        return *OneOf(std::next(byName.begin(), static_cast<std::ptrdiff_t>(Below(byName.size())))->second);
    }

    void Graft(const Place& place, std::vector<Place> donors)
    {
        // Works on its own copy of the list, so the caller's stays whole. Without a donor of that
        // name nothing changes.
        std::erase_if(donors, [&](const Place& donor) { return donor.name != place.name; });
        if (donors.empty())
            return;
        // A copy, because the donor may be the place itself, or lie inside it or around it, and
        // would change while being read.
        const Json piece = *OneOf(donors).value;
        Json& value = *place.value;
        if (value.is_object() && piece.is_object() && OneIn(2))
            value.update(piece);
        else if (value.is_array() && piece.is_array() && !piece.empty() && OneIn(2))
            Insert(value, OneOf(piece), 1);
        else
            value = piece;
    }

    void Change(Json& value)
    {
        // The order of the cases matters: one integer in five passes on to the next case and is
        // changed as a floating-point number. Null turns into an empty object, and empty
        // containers into null, so the object and list cases below can count on having a member. A
        // list of three numbers keeps its length here, as only one of its numbers changes.
        if (value.is_boolean())
            value = !value.get<bool>();
        else if (value.is_number_integer() && !OneIn(5))
            value = ChangedInteger(value);
        else if (value.is_number())
            value = ChangedNumber(value);
        else if (value.is_string())
            ChangeText(value.get_ref<std::string&>());
        else if (value.empty() || OneIn(10))
            value = value.is_null() ? Json::object() : Json();
        else if (value.is_object())
            ChangeObject(value);
        else if (IsListOfNumbers(value) && (value.size() == 3 || !OneIn(3)))
            Change(value[Below(value.size())]);
        else
            ChangeList(value);
    }

    std::int64_t ChangedInteger(int old)
    {
        // Widened before the step, so that INT_MAX + 1 gives 2147483648 instead of overflowing.
        const std::int64_t choices[] = {std::int64_t{old} + 1, std::int64_t{old} - 1, OneOf(kIntegers),
                                        OneOf(kIntegers), static_cast<std::int64_t>(Below(36))};
        return OneOf(choices);
    }

    double ChangedNumber(double old)
    {
        const double choices[] = {OneOf(kNumbers), OneOf(kNumbers), -OneOf(kNumbers), -old,
                                  old * 10,        old / 10,        old + 0.001};
        const double chosen = OneOf(choices);
        // JSON has no infinity, which 1.7e308 * 10 would give.
        return std::isfinite(chosen) ? chosen : 0;
    }

    // Some faults need several odd numbers at once. Integers stay, since a wrong count ends the import early.
    void ChangeManyNumbers(Json& value, std::size_t rarity)
    {
        // A rarity of 1 changes every floating-point number below the value, and one of 20 about
        // every twentieth.
        if (value.is_number_float() && OneIn(rarity))
            value = ChangedNumber(value);
        if (!value.is_structured())
            return;
        for (Json& part : value)
            ChangeManyNumbers(part, rarity);
    }

    void ChangeText(std::string& text)
    {
        // Some streams are JSON themselves.
        if (Json inner = Json::parse(text, nullptr, false); inner.is_object()) {
            // The inner document gets a full change of its own, and strings inside it that hold
            // JSON objects are opened in the same way. Other JSON, such as "12", counts as plain
            // text.
            ChangeSomething(inner);
            text = Written(inner);
        } else if (OneIn(3)) {
            // Inserting a piece, changing bytes and picking from the list below each have one
            // chance in three.
            text.insert(Below(text.size() + 1), OneOf(kPieces));
        } else if (OneIn(2)) {
            MutateBytes(text);
        } else {
            const std::string choices[] = {"", std::string(OneOf(kPieces)), text + text, text + '/' + text,
                                           text.substr(0, Below(text.size() + 1))};
            text = OneOf(choices);
        }
    }

    void ChangeObject(Json& object)
    {
        const auto member = std::next(object.begin(), static_cast<std::ptrdiff_t>(Below(object.size())));
        // Members whose names are numbers act like entries of a table, so half the time one is
        // copied under another number. If that number is taken, emplace leaves the object as it
        // is.
        const bool isNumbered = member.key().find_first_not_of("-0123456789") == std::string::npos;
        if (isNumbered && OneIn(2))
            object.emplace(std::to_string(OneOf(kIntegers)), *member);
        else
            object.erase(member);
    }

    void ChangeList(Json& list)
    {
        const std::size_t index = Below(list.size());
        // Removing, swapping, cutting short and repeating each come up one time in four. The cut
        // keeps at most three elements, and as index % 4 never exceeds the index, it starts within
        // the list.
        if (OneIn(4))
            list.erase(index);
        else if (OneIn(3))
            std::swap(list[index], list[Below(list.size())]);
        else if (OneIn(2))
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(index % 4), list.end());
        else
            Insert(list, Json(list[index]), OneIn(20) ? 30 : 1);
    }

    void Insert(Json& list, const Json& element, std::size_t copies)
    {
        // The extra 1 lets the copies go after the last element too.
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(Below(list.size() + 1)), copies, element);
    }

    std::mt19937 m_random;
};

} // namespace

std::string MutateJson(std::string_view text, unsigned seed)
{
    Json top = Json::parse(text, nullptr, false);
    if (top.is_discarded())
        return std::string(text);

    // An import is dear, so each one tries several changes.
    Mutator mutator(seed);
    // Makes one to five changes: a seed of 7 gives 7 % 5 = 2 and so three changes.
    for (unsigned change = 0; change <= seed % 5; ++change)
        mutator.ChangeSomething(top);
    return Written(top);
}

std::string GraftJson(std::string_view text, std::string_view donor, unsigned seed)
{
    Json top = Json::parse(text, nullptr, false);
    Json donorTop = Json::parse(donor, nullptr, false);
    if (top.is_discarded() || donorTop.is_discarded())
        return std::string(text);

    // If the donor has no place of the chosen name, the text comes back with the same values.
    Mutator(seed).GraftSomething(top, donorTop);
    return Written(top);
}
