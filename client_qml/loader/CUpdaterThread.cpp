#include "loader/CUpdaterThread.h"

#include "base/system/CThread.h"

#include <QCoreApplication>

#include <chrono>
#include <thread>

namespace Poker::models {

CUpdaterThread::CUpdaterThread(vex::base::system::IRunnable& body)
    : m_body(body), m_thread(std::make_unique<vex::base::system::CThread>(static_cast<vex::base::system::IRunnable*>(this)))
{
}

CUpdaterThread::~CUpdaterThread() { waitUntilFinished(); }

void CUpdaterThread::resume()
{
    if (isActive())
        return;
    if (m_resumed)
        m_thread = std::make_unique<vex::base::system::CThread>(static_cast<vex::base::system::IRunnable*>(this));
    m_finished = false;
    m_resumed = true;
    m_thread->start();
}

void CUpdaterThread::waitUntilFinished()
{
    while (isActive()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

void CUpdaterThread::run()
{
    m_body.run();
    m_finished = true;
}

} // namespace Poker::models
