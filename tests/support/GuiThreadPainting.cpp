// Tests paint on the GUI thread alone. The raster paint engine hands the rows of a large fill (a page control's
// frame, a long line) to the global thread pool and waits until they are done: one window painted is dozens of such
// hand-overs, and on a busy machine each waits for the scheduler to run a worker and then the GUI thread again, so a
// walk that paints thousands of windows would wait on the scheduler far longer than it computes. What is painted is
// the same; the program itself keeps the library's way.
//
// The pool's entry for a function is defined here, in every test program, and the libraries' calls bind to the
// program's own definition: a call on the GUI thread for the global pool runs the function there and then; any other
// call goes to the pool as the library would send it.

#include <QCoreApplication>
#include <QRunnable>
#include <QThread>
#include <QThreadPool>

#include <functional>
#include <utility>

void QThreadPool::start(std::function<void()> functionToRun, int priority)
{
    const QCoreApplication* app = QCoreApplication::instance();
    if (this == QThreadPool::globalInstance() && app && QThread::currentThread() == app->thread()) {
        functionToRun();
        return;
    }
    start(QRunnable::create(std::move(functionToRun)), priority);
}
