#pragma once
// The schema of an XML record: a table of its attribute names, value kinds
// and record members, and of its child records, that the file's reader and
// writer both walk, so each attribute of a format is named once.
//
//   const xml::Schema<CPollutant> kPollutant{"Pollutant", {
//       xml::Whole("ID", &CPollutant::ID),
//       xml::Text("Name", &CPollutant::Name),
//       xml::Number("Amount", &CPollutant::Amount),
//   }};
//   xml::ReadRecord(element, kPollutant, pollutant);     // false: a value does not convert
//   xml::WriteRecord(parent, kPollutant, pollutant);     // appends <Pollutant .../>
//
// Fields are written in table order; the reader takes the element's
// attributes in document order and skips names the table does not hold.
// Names are kept as views: give them as literals. A child schema is held by
// reference: declare schemas as namespace-scope constants.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "app/XmlDocument.h"
#include "app/XmlValue.h"
#include "model/Collection.h"

namespace lagwell::xml {

// How an attribute's text converts (see XmlValue.h).
enum class Kind {
    Whole,          // decimal integer, rounded halves to even
    Number,         // single-precision number
    WholeOfNumber,  // a single-precision number, then rounded as a whole
    Boolean,        // "True"/"False" in any case, or a number
    TrueOnly,       // true exactly for "True", never fails
    Text,           // taken unchanged
};

template <class Record>
class Field {
public:
    using Member =
        std::variant<int32_t Record::*, int16_t Record::*, float Record::*, bool Record::*, std::string Record::*>;
    using Condition = bool (*)(const Record&);

    Field(std::string_view name, Kind kind, Member member) : mName(name), mKind(kind), mMember(member) {}

    // Written but never read back (the reader skips the attribute).
    Field NotRead() const {
        Field f = *this;
        f.mRead = false;
        return f;
    }
    // Written only for records that meet the condition; always read.
    Field WrittenWhen(Condition condition) const {
        Field f = *this;
        f.mWrittenWhen = condition;
        return f;
    }

    std::string_view Name() const { return mName; }
    bool IsRead() const { return mRead; }
    bool IsWritten(const Record& r) const { return !mWrittenWhen || mWrittenWhen(r); }

    // False when the text does not convert to the field's kind.
    bool Read(Record& r, std::string_view text) const {
        return std::visit([&](auto member) { return Assign(r.*member, text); }, mMember);
    }
    std::string Write(const Record& r) const {
        return std::visit([&](auto member) { return Format(r.*member); }, mMember);
    }

private:
    bool Assign(int32_t& target, std::string_view text) const {
        const auto value = Whole(text);
        if (value) target = *value;
        return value.has_value();
    }
    bool Assign(int16_t& target, std::string_view text) const {
        const auto value = Whole(text);
        if (!value || *value < INT16_MIN || *value > INT16_MAX) return false;
        target = static_cast<int16_t>(*value);
        return true;
    }
    bool Assign(float& target, std::string_view text) const {
        const auto value = XmlNumber(text);
        if (value) target = *value;
        return value.has_value();
    }
    bool Assign(bool& target, std::string_view text) const {
        if (mKind == Kind::TrueOnly) {
            target = XmlTrueOnly(text);
            return true;
        }
        const auto value = XmlBoolean(text);
        if (value) target = *value;
        return value.has_value();
    }
    bool Assign(std::string& target, std::string_view text) const {
        target = text;
        return true;
    }
    std::optional<int32_t> Whole(std::string_view text) const {
        if (mKind == Kind::WholeOfNumber) {
            const auto number = XmlNumber(text);
            return number ? RoundToWhole(*number) : std::nullopt;
        }
        return XmlWhole(text);
    }

    static std::string Format(int32_t value) { return XmlWholeText(value); }
    static std::string Format(int16_t value) { return XmlWholeText(value); }
    static std::string Format(float value) { return XmlNumberText(value); }
    static std::string Format(bool value) { return XmlBooleanText(value); }
    static std::string Format(const std::string& value) { return value; }

    std::string_view mName;
    Kind mKind;
    Member mMember;
    bool mRead = true;
    Condition mWrittenWhen = nullptr;
};

// One field per kind; the member's type must fit the kind.
template <class Record, class Integer>
requires std::is_same_v<Integer, int32_t> || std::is_same_v<Integer, int16_t> Field<Record> Whole(
    std::string_view name, Integer Record::*member) {
    return Field<Record>(name, Kind::Whole, member);
}
template <class Record>
Field<Record> WholeOfNumber(std::string_view name, int32_t Record::*member) {
    return Field<Record>(name, Kind::WholeOfNumber, member);
}
template <class Record>
Field<Record> Number(std::string_view name, float Record::*member) {
    return Field<Record>(name, Kind::Number, member);
}
template <class Record>
Field<Record> Boolean(std::string_view name, bool Record::*member) {
    return Field<Record>(name, Kind::Boolean, member);
}
template <class Record>
Field<Record> TrueOnly(std::string_view name, bool Record::*member) {
    return Field<Record>(name, Kind::TrueOnly, member);
}
template <class Record>
Field<Record> Text(std::string_view name, std::string Record::*member) {
    return Field<Record>(name, Kind::Text, member);
}

template <class Record>
struct Schema;

// The child records of a record: each child element of its item is one
// record of the child schema, added to a collection member in file order.
template <class Record>
struct Children {
    // Reads one child element into the record; false when a value does not convert.
    std::function<bool(Record&, const XmlElement&)> read;
    // Appends every child record of the record to its item, in collection order.
    std::function<void(const Record&, XmlElement&)> write;
};

template <class Record>
struct Schema {
    // The item element the writer creates; the reader does not examine it.
    std::string_view element;
    std::vector<Field<Record>> fields;
    // Unset for records without children.
    std::optional<Children<Record>> children = std::nullopt;
};

// Sets the record's fields from the element's attributes. False at the first
// value that does not convert (the fields before it stay set).
template <class Record>
bool ReadFields(const XmlElement& element, const Schema<Record>& schema, Record& record) {
    bool ok = true;
    element.ForEachAttribute([&](std::string_view name, std::string_view value) {
        if (!ok) return;
        for (const Field<Record>& field : schema.fields) {
            if (field.IsRead() && field.Name() == name) {
                ok = field.Read(record, value);
                break;
            }
        }
    });
    return ok;
}

// Appends the record's fields to the element, in table order.
template <class Record>
void WriteFields(XmlElement& element, const Schema<Record>& schema, const Record& record) {
    for (const Field<Record>& field : schema.fields) {
        if (field.IsWritten(record)) element.SetAttribute(field.Name(), field.Write(record));
    }
}

// Reads the record and, for a schema with children, every child element of
// the item. False when a value does not convert or when anything but
// elements lies among the children of a record that has them.
template <class Record>
bool ReadRecord(const XmlElement& element, const Schema<Record>& schema, Record& record) {
    if (!ReadFields(element, schema, record)) return false;
    if (!schema.children) return true;
    bool ok = true;
    const bool onlyElements = element.ForEachChild([&](const XmlElement& child) {
        if (ok) ok = schema.children->read(record, child);
    });
    return ok && onlyElements;
}

// Appends the record as a new item element of the schema's name.
template <class Record>
XmlElement WriteRecord(XmlElement& parent, const Schema<Record>& schema, const Record& record) {
    XmlElement element = parent.AppendChild(schema.element);
    WriteFields(element, schema, record);
    if (schema.children) schema.children->write(record, element);
    return element;
}

// Children held in a collection member; the schema must outlive the table.
template <class Record, class Child>
Children<Record> ChildList(Collection<Child> Record::*member, const Schema<Child>& schema) {
    return Children<Record>{
        [member, &schema](Record& record, const XmlElement& element) {
            auto child = std::make_shared<Child>();
            if (!ReadRecord(element, schema, *child)) return false;
            (record.*member).Add(child);
            return true;
        },
        [member, &schema](const Record& record, XmlElement& element) {
            for (const auto& child : record.*member) WriteRecord(element, schema, *child);
        },
    };
}

}  // namespace lagwell::xml
