#include "app/background_save.h"

#include <QEventLoop>
#include <QFile>
#include <QProgressDialog>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <memory>
#include <system_error>
#include <thread>

#include "app/program_language.h"
#include "common/texts.h"
#include "output/cancellable_write.h"
#include "output/safe_file.h"

namespace {

// A save this quick shows no dialog.
constexpr int kQuietMilliseconds = 400;
constexpr int kPollMilliseconds = 30;
constexpr int kSteps = 1000;

struct SaveJob {
  std::string Path;
  QByteArray Data;
  WriteCancel Cancel;
  std::atomic<std::size_t> Done{0};
  std::atomic<bool> Over{false};
  SaveError Error;  // read once Over is set

  void Run() {
    PendingFile file;
    // A FIFO that nobody reads gets a message; waiting for a reader to
    // open it could last for ever.
    Error = file.Open(Path, PendingFile::FifoReader::DoNotWait);
    if (!Error)
      Error = file.Write(std::string_view(Data.constData(), static_cast<std::size_t>(Data.size())), Cancel, Done);
    if (!Error) Error = file.Commit();
    Over.store(true, std::memory_order_release);
  }
};

}  // namespace

SaveError SaveInBackground(QWidget* parent, const QString& path, const QByteArray& data) {
  auto job = std::make_shared<SaveJob>();
  job->Path = QFile::encodeName(path).toStdString();
  job->Data = data;

  std::thread worker;
  try {
    worker = std::thread([job] { job->Run(); });
  } catch (const std::system_error&) {
    // No thread to be had (an address-space limit): saved here, as the
    // window has nothing better to do.
    job->Run();
  }

  if (!job->Over.load(std::memory_order_acquire)) {
    QProgressDialog progress(LocalText(texts::kSavingFile).replace(QStringLiteral("{}"), path),
                             LocalText(texts::kCancel), 0, kSteps, parent);
    progress.setWindowTitle(LocalText(texts::kSaving));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(kQuietMilliseconds);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (job->Over.load(std::memory_order_acquire)) {
        loop.quit();
        return;
      }
      // However it was cancelled: the button, Escape, the dialog closed.
      if (progress.wasCanceled()) job->Cancel.Cancel();
      const auto size = static_cast<double>(std::max<qsizetype>(job->Data.size(), 1));
      progress.setValue(static_cast<int>(static_cast<double>(job->Done.load()) / size * (kSteps - 1)));
    });
    poll.start(kPollMilliseconds);
    loop.exec();
  }
  if (worker.joinable()) worker.join();
  if (job->Error.Code == ECANCELED) return {};
  return job->Error;
}
