#pragma once

// Every serializer class, for records and holders that use several of them.
#include "protocol/serialization/CAsSerializer.h"
#include "protocol/serialization/CInStream.h"
#include "protocol/serialization/CListSpecificSerializer.h"
#include "protocol/serialization/COutStream.h"
#include "protocol/serialization/CSerializer.h"
#include "protocol/serialization/CSerializerAsNonObject.h"
#include "protocol/serialization/CVarSignIntMSBSerializer.h"
#include "protocol/serialization/CVarUIntMSBSerializer.h"
