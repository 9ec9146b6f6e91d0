#pragma once

#include "base/CStringUtf8.h"

#include <QByteArray>
#include <QString>

namespace Poker::cc::device {

// The machine identifiers the client sends to the service. Every reader is synchronous, keeps no
// state, may run on any thread and never raises: a value it cannot read is the empty text.
// `root` is the file-system root the readers look under ("/" on a real machine; tests give a fake tree).

// The machine's id as this application's own label: HMAC-SHA256 of /etc/machine-id (or the D-Bus
// copy) under a fixed application key, first 16 bytes written as a lower-case GUID. The raw id is
// never returned, so labels of different applications cannot be joined. Empty for a missing or
// all-zero id.
vex::base::CStringUtf8 readMachineGuid(const QString& root = QStringLiteral("/"));
// The processor signature and feature bits as WMI writes ProcessorId: CPUID leaf 1, EDX then EAX,
// eight upper-case hexadecimal digits each; empty off x86.
vex::base::CStringUtf8 queryProcessorId();
// The board serial from the firmware tables (readable by root only on most systems).
vex::base::CStringUtf8 queryBaseBoardSerial(const QString& root = QStringLiteral("/"));
// The serial of the first connected monitor that reports one in its EDID.
vex::base::CStringUtf8 queryMonitorSerial(const QString& root = QStringLiteral("/"));

// The serial of one EDID block: the monitor-serial descriptor text, else the numeric serial in
// decimal; empty when the block has neither.
vex::base::CStringUtf8 monitorSerialFromEdid(const QByteArray& edid);
// A serial written as an array text "[48,49,50,0]": each element's low byte as a character when it
// is 1 to 127, other elements skipped; a text without the brackets comes back unchanged.
vex::base::CStringUtf8 decodeSerialNumberArray(const vex::base::CStringUtf8& text);

} // namespace Poker::cc::device
