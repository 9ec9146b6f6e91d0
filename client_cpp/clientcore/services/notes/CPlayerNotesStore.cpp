#include "clientcore/services/notes/CPlayerNotesStore.h"

#include "base/xml/CXmlElem.h"
#include "base/xml/EXmlException.h"

#include <QFile>

namespace Poker::cc {

using vex::base::CStringUtf8;

namespace {

QString qpath(const CStringUtf8& path)
{
    return QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
}

} // namespace

void CPlayerNotesStore::put(std::unique_ptr<CPlayerNote> note)
{
    if (!note)
        return;
    const std::uint64_t id = note->id();
    m_notes.insert_or_assign(id, std::move(note));
}

bool CPlayerNotesStore::remove(std::uint64_t id)
{
    return m_notes.erase(id) != 0;
}

std::vector<CPlayerNote*> CPlayerNotesStore::list() const
{
    std::vector<CPlayerNote*> notes;
    notes.reserve(m_notes.size());
    for (const auto& entry : m_notes)
        notes.push_back(entry.second.get());
    return notes;
}

bool CPlayerNotesStore::hasChangedNotes() const
{
    for (const auto& entry : m_notes) {
        if (entry.second->changed())
            return true;
    }
    return false;
}

void CPlayerNotesStore::setOwner(std::uint64_t id)
{
    if (id == m_owner)
        return;
    m_owner = id;
    if (!hasFile())
        clear();
}

void CPlayerNotesStore::loadFile(const CStringUtf8& path)
{
    clear();
    m_filePath.clear();
    QFile file(qpath(path));
    if (!file.open(QIODevice::ReadOnly))
        throw vex::base::xml::EXmlException(CStringUtf8("Cannot open ") + path);
    const QByteArray bytes = file.readAll();
    const vex::base::xml::CXmlDocument document(CStringUtf8(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    const vex::base::xml::CXmlElem root = vex::base::xml::rootElement(document);
    for (auto element = root.firstChildElement(); !element.isNull(); element = element.nextSiblingElement()) {
        auto note = std::make_unique<CPlayerNote>();
        note->readXml(element);
        put(std::move(note));
    }
    m_filePath = path;
}

void CPlayerNotesStore::removeFile()
{
    if (hasFile() && QFile::remove(qpath(m_filePath)))
        m_filePath.clear();
}

} // namespace Poker::cc
