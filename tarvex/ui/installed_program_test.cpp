// "cmake --install" of this build into a scratch prefix: the program folder
// in lib/tarvex holds what the build lays beside the program, and the
// program, started through bin/tarvex from another folder, works from it.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>
#include <memory>
#include <utility>
#include <vector>

#include "testing/test_folder.h"

namespace {

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The files of FOLDER and its sub-folders, relative to it.
QStringList FilesBelow(const QString& folder) {
  QStringList files;
  QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) files << QDir(folder).relativeFilePath(it.next());
  return files;
}

}  // namespace

class InstalledProgramTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    prefix_ = std::make_unique<TestFolder>();
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(CMAKE_COMMAND, {"--install", BUILD_DIR, "--prefix", Prefix()});
    QVERIFY(install.waitForFinished(120000));
    QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0,
             install.readAll().constData());
  }

  // The program files with their sub-folders, the examples and the species
  // data file as they stand in the source tree; the program and the model
  // library; bin/tarvex leads to the program.
  void theProgramFolderHoldsWhatTheBuildLaysBesideTheProgram() {
    const QString folder = Prefix() + "/lib/tarvex/";
    const QString programFiles = TEST_SOURCE_DIR "/program_files/";
    const QString examples = TEST_SOURCE_DIR "/../../examples/";
    std::vector<std::pair<QString, QString>> copies;  // installed, source
    for (const QString& file : FilesBelow(programFiles)) {
      copies.push_back({file, programFiles + file});
    }
    for (const QString& file : FilesBelow(examples)) {
      copies.push_back({"examples/" + file, examples + file});
    }
    copies.push_back(
        {"IxoTreeData_reg.dat", TEST_SOURCE_DIR "/../data/species/IxoTreeData_reg.dat"});
    copies.push_back({"libstandsim.so", PROGRAM_DIR "/libstandsim.so"});
    // The folders were found.
    QVERIFY(copies.size() > 10);
    for (const auto& [installed, source] : copies) {
      QVERIFY2(!Contents(source).isEmpty(), qPrintable(source));
      QVERIFY2(Contents(folder + installed) == Contents(source), qPrintable(installed));
    }
    QVERIFY(QFileInfo(folder + "tarvex").isExecutable());
    QCOMPARE(QFileInfo(Prefix() + "/bin/tarvex").canonicalFilePath(),
             QFileInfo(folder + "tarvex").canonicalFilePath());
  }

  // Started from a scratch folder, the program makes its own folder the
  // current one, copies the examples into the user's new folder and binds
  // the model library beside it, which it does once it has read the
  // species data; it is then still running.
  void theInstalledProgramStartsFromItsFolder() {
    const TestFolder elsewhere;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("XDG_DATA_HOME", QString::fromStdString(elsewhere.file("data")));
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(QString::fromStdString(elsewhere.folder()));
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(Prefix() + "/bin/tarvex");
    QVERIFY(program.waitForStarted());
    const QString folder = QFileInfo(Prefix() + "/lib/tarvex").canonicalFilePath();
    const QString maps = QString("/proc/%1/maps").arg(program.processId());
    QTRY_VERIFY2_WITH_TIMEOUT(Contents(maps).contains((folder + "/libstandsim.so").toUtf8()) ||
                                  program.state() == QProcess::NotRunning,
                              "the model library was not bound", 60000);
    QVERIFY2(program.state() == QProcess::Running, program.readAll().constData());
    QCOMPARE(QFileInfo(QString("/proc/%1/cwd").arg(program.processId())).canonicalFilePath(),
             folder);
    QCOMPARE(Contents(QString::fromStdString(elsewhere.file("data/KeldonKRC/Tarvex/site.qsm"))),
             Contents(folder + "/examples/site.qsm"));
    program.kill();
    QVERIFY(program.waitForFinished());
  }

 private:
  QString Prefix() const { return QString::fromStdString(prefix_->path().string()); }

  std::unique_ptr<TestFolder> prefix_;
};

QTEST_MAIN(InstalledProgramTest)
#include "installed_program_test.moc"
