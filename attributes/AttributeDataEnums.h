#pragma once

/// Carries the data-type numbers of attribute values. Every value kind derives
/// from it through AttributeData, so `AttributeData::DataTypeInt` reads naturally.
///
/// The numbers 0 to 24 are fixed; kinds registered at start-up receive numbers
/// 25 to 43 from one fixed list, later ones from 44 upward (GetOrAddDataType,
/// attributes/AttributeDataTypeTable.h). Numbers are valid inside one process
/// only: files and dumps carry the identifiers ("DataTypeInt") instead.
struct AttributeDataEnums {
    enum DataType : int {
        DataTypeUnknown = 0,
        DataTypeBool = 1,
        DataTypeInt = 2,
        DataTypeDouble = 3,
        DataTypeString = 4,
        DataTypeEnum = 5,
        DataTypeGlobalID = 6,
        DataTypeColor = 7,
        DataTypeVec3 = 8,
        DataTypeVec2 = 9,
        DataTypeQuat = 10,
        DataTypeBuffer = 11,
        DataTypeTimeRange = 12,
        DataTypeDate = 13,
        DataTypeDistribution = 14,
        DataTypeColorFunction = 15,
        DataTypePair = 16,
        DataTypeVectorInt = 17,
        DataTypeVectorDouble = 18,
        DataTypeVectorString = 19,
        DataTypeVectorGlobalID = 20,
        DataTypeVectorWeightedGlobalID = 21,
        DataTypeSetString = 22,
        DataTypeSetInt = 23,
        DataTypeSetGlobalID = 24,
    };
};
