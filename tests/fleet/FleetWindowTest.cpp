// The window on servers that a test makes up, drawn without a display.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QComboBox>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "fleet/FakePrometheus.h"
#include "fleet_window/FleetWindow.h"
#include "fleet_window/OpenFleetDialog.h"
#include "fleet_window/RecentFleets.h"
#include "fleet_window/RemoteShell.h"
#include "fleet_window/SignInDialog.h"
#include "support/ConsolidatorTest.h"
#include "support/EventLoop.h"
#include "support/TabRound.h"
#include "windows/FocusStyle.h"

namespace lurkwell {
namespace {

/// Answers as a server does that knows so many machines, of which one in a hundred is down.
class FleetOf {
 public:
  explicit FleetOf(int machines) : mMachines(machines) {}

  void operator()(QTcpSocket& socket, const FakePrometheus::Question& question) {
    queries.append(question.Query());
    if (question.path.endsWith("query_range"))
      return FakePrometheus::Answer(socket, FakePrometheus::Whole(History(question)));
    if (question.Query().startsWith("max by (instance) (max_over_time"))
      return FakePrometheus::Answer(socket, FakePrometheus::Whole(Said({})));
    const bool isOfGroups = question.Query().contains("by (group)");
    FakePrometheus::Answer(socket, FakePrometheus::Whole(Said(isOfGroups ? Groups() : Machines())));
  }

  QStringList queries;

 private:
  static QByteArray Said(const QJsonArray& result, const char* type = "vector") {
    const QJsonObject answer{{"status", "success"},
                             {"data", QJsonObject{{"resultType", type}, {"result", result}}}};
    return QJsonDocument(answer).toJson(QJsonDocument::Compact);
  }
  static void Add(QJsonArray& result, const char* figure, const char* label, const QString& name,
                  double value) {
    QJsonObject metric{{"figure", figure}};
    if (!name.isEmpty()) metric[label] = name;
    result.append(
        QJsonObject{{"metric", metric},
                    {"value", QJsonArray{1'700'000'000.0, QString::number(value, 'g', 15)}}});
  }
  /// The first 500, as a server chooses them.
  QJsonArray Machines() const {
    QJsonArray result;
    for (int i = 0; i < std::min(mMachines, 500); ++i) {
      const auto name = QStringLiteral("machine-%1:9256").arg(i);
      const bool isDown = i % 100 == 99;
      Add(result, "up", "instance", name, isDown ? 0 : 1);
      if (isDown) continue;
      for (const char* figure : {"cpu", "mem", "total", "swap", "load", "processes", "disk",
                                 "network", "waits_cpu", "waits_mem", "waits_disk", "started"})
        Add(result, figure, "instance", name, 1000.0 / (i + 1));
      Add(result, "seen", "instance", name, 1'699'999'990);
    }
    Add(result, "all", "", {}, mMachines);
    Add(result, "down", "", {}, mMachines / 100);
    return result;
  }
  static QJsonArray Groups() {
    QJsonArray result;
    for (const char* name : {"nginx", "<b>bold</b>", "line\nbreak"}) {
      Add(result, "cpu", "group", name, 2.5);
      Add(result, "processes", "group", name, 3);
    }
    Add(result, "all", "", {}, 3);
    return result;
  }
  static QByteArray History(const FakePrometheus::Question& question) {
    const double start = question.form.queryItemValue("start").toDouble();
    const double end = question.form.queryItemValue("end").toDouble();
    const double step = question.form.queryItemValue("step").toDouble();
    QJsonArray values;
    for (double time = start; time <= end; time += step)
      values.append(QJsonArray{time, QStringLiteral("0.5")});
    const QJsonObject series{{"metric", QJsonObject{{"figure", "cpu"}}}, {"values", values}};
    return Said({series}, "matrix");
  }

  int mMachines;
};

class FleetWindowTest : public ConsolidatorTest {
 protected:
  FleetWindow& OpenOn(FakePrometheus& server) {
    auto& window = FleetWindow::Open(server.Url());
    window.resize(1200, 800);
    EXPECT_TRUE(SoonTrue([&] { return !window.Session().IsAsking(); }));
    return window;
  }
  static QString Cell(FleetWindow& window, int row, FleetFigure figure) {
    auto& model = window.Model();
    return model.index(row, model.ColumnOf(figure)).data(Qt::DisplayRole).toString();
  }
  static QString NameAt(FleetWindow& window, int row) {
    return window.Model().index(row, 0).data(Qt::DisplayRole).toString();
  }

  void TearDown() override {
    FleetWindow::CloseAll();
    ConsolidatorTest::TearDown();
  }
};

TEST_F(FleetWindowTest, ShowsTheFirstOf2000MachinesAndWhatRunsOnThem) {
  FleetOf fleet(2000);
  FakePrometheus server(std::ref(fleet));
  auto& window = OpenOn(server);
  ASSERT_EQ(window.Model().rowCount(), 500);
  QApplication::setStyle(new FocusStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
  TabRound::LookAt(window);
  EXPECT_EQ(NameAt(window, 0), "machine-0:9256");
  EXPECT_EQ(Cell(window, 0, FleetFigure::kSeen), "10 s");
  // Those that are down are last, whatever they are sorted by.
  EXPECT_EQ(Cell(window, 499, FleetFigure::kSeen), "down");
  EXPECT_EQ(Cell(window, 499, FleetFigure::kCpu), QStringLiteral("–"));
  EXPECT_TRUE(window.StatusText().contains("2000 machines")) << qPrintable(window.StatusText());
  EXPECT_TRUE(window.StatusText().contains("500")) << qPrintable(window.StatusText());
  EXPECT_TRUE(window.StatusText().contains("20 down")) << qPrintable(window.StatusText());
  EXPECT_TRUE(SoonTrue([&] { return window.Session().History() != nullptr; }));
  EXPECT_TRUE(fleet.queries.last().contains("machine-0:9256"));

  // A click on a title has the server choose by it.
  const int asked = server.questions;
  auto& header = window.Table().header();
  EXPECT_GT(header.sectionSize(window.Model().ColumnOf(FleetFigure::kDisk)),
            window.fontMetrics().horizontalAdvance(QStringLiteral("1023.9 M/s")));
  const int column = window.Model().ColumnOf(FleetFigure::kLoad);
  QTest::mouseClick(header.viewport(), Qt::LeftButton, {},
                    QPoint(header.sectionViewportPosition(column) + 20, header.height() / 2));
  EXPECT_TRUE(SoonTrue([&] { return server.questions > asked && !window.Session().IsAsking(); }));
  EXPECT_TRUE(fleet.queries.contains(TableQuery(window.Session().View(), {})));
  EXPECT_EQ(window.Session().View().sortedBy, FleetFigure::kLoad);

  QTest::keyClick(&window.Table(), Qt::Key_Return);
  ASSERT_TRUE(SoonTrue([&] { return window.Model().rowCount() == 3; }));
  EXPECT_EQ(window.Session().View().machine, "machine-0:9256");
  // Names are shown as they are, on one line.
  EXPECT_EQ(NameAt(window, 0), "<b>bold</b>");
  EXPECT_EQ(NameAt(window, 1), "line break");
  EXPECT_EQ(Cell(window, 2, FleetFigure::kCpu), "250.0");
  QTest::keyClick(&window.Table(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_TRUE(QApplication::clipboard()->text().startsWith("<b>bold</b>\t250.0\t"));
  QTest::keyClick(&window, Qt::Key_2, Qt::ControlModifier);
  QTest::keyClick(&window.Table(), Qt::Key_Backspace);
  ASSERT_TRUE(SoonTrue([&] { return window.Model().rowCount() == 500; }));
  EXPECT_EQ(window.Session().View().level, FleetLevel::kMachines);
}

TEST_F(FleetWindowTest, KeepsTheLastGoodFiguresAndSaysWhatIsWrong) {
  FleetOf fleet(3);
  FakePrometheus server(std::ref(fleet));
  auto& window = OpenOn(server);
  ASSERT_EQ(window.Model().rowCount(), 3);
  window.Table().SelectAlone(1);
  const auto isFaint = [&] { return window.Model().index(0, 0).data(kIsFaintRole).toBool(); };
  EXPECT_FALSE(isFaint());
  server.handle = FakePrometheus::Always(FakePrometheus::Whole("<h1>Login</h1>", "401 Who"));
  QTest::keyClick(&window, Qt::Key_F5);
  ASSERT_TRUE(SoonTrue([&] { return !window.ErrorText().isEmpty(); }));
  EXPECT_TRUE(window.ErrorText().contains("Login")) << qPrintable(window.ErrorText());
  EXPECT_EQ(window.Model().rowCount(), 3);
  EXPECT_TRUE(isFaint());

  // Signed in, it goes on where it was.
  QByteArray who;
  server.handle = [&](QTcpSocket& socket, const FakePrometheus::Question& question) {
    who = question.headers;
    fleet(socket, question);
  };
  auto* dialog = [&] {
    for (auto* action : window.Table().actions())
      if (action->text() == "Sign In…") action->trigger();
    return window.findChild<SignInDialog*>();
  }();
  ASSERT_NE(dialog, nullptr);
  dialog->accept();
  EXPECT_TRUE(dialog->isVisible()) << "with nothing typed";
  const auto fields = dialog->findChildren<QLineEdit*>();
  ASSERT_GE(fields.size(), 4);
  fields[0]->setText("ann");
  fields[1]->setText("hunter2");
  dialog->accept();
  ASSERT_TRUE(SoonTrue([&] { return window.ErrorText().isEmpty(); }));
  EXPECT_TRUE(who.contains(QByteArray("ann:hunter2").toBase64()));
  EXPECT_FALSE(isFaint());
  EXPECT_EQ(window.Table().currentIndex().row(), 1);
  for (const auto& address : RecentFleets()) EXPECT_FALSE(address.contains("ann"));
  EXPECT_EQ(RecentFleets().front(), server.Address());
}

TEST_F(FleetWindowTest, FiltersAreTheServersOrToldToBeNone) {
  FleetOf fleet(3);
  FakePrometheus server(std::ref(fleet));
  auto& window = OpenOn(server);
  const int asked = server.questions;
  window.Filter().setText("pid:12");
  QTest::keyClick(&window.Filter(), Qt::Key_Return);
  EXPECT_TRUE(window.FilterText().contains("pid")) << qPrintable(window.FilterText());
  window.Filter().setText("cpu>");
  QTest::keyClick(&window.Filter(), Qt::Key_Return);
  EXPECT_FALSE(window.FilterText().isEmpty());
  EXPECT_EQ(server.questions, asked);
  window.Filter().setText("web user:root cpu>50");
  QTest::keyClick(&window.Filter(), Qt::Key_Return);
  ASSERT_TRUE(SoonTrue([&] { return !window.Session().IsAsking(); }));
  EXPECT_TRUE(window.FilterText().isEmpty());
  const auto& query = *std::ranges::find_if(
      fleet.queries, [](const QString& text) { return text.contains("> 0.5"); });
  EXPECT_TRUE(query.contains(R"q(instance=~"(?is:.*web.*)")q"));
  EXPECT_TRUE(query.contains(R"q(kind="user")q"));
}

TEST_F(FleetWindowTest, AnAddressIsAskedForUntilItIsOne) {
  QPointer<OpenFleetDialog> dialog = new OpenFleetDialog(nullptr);
  QUrl chosen;
  QObject::connect(dialog, &OpenFleetDialog::chosen, [&](const QUrl& url) { chosen = url; });
  dialog->open();
  dialog->Address().setEditText("http://ann:hunter2@monitor");
  dialog->accept();
  EXPECT_FALSE(dialog->Complaint().isEmpty() || dialog->Complaint().contains("hunter2"));
  dialog->Address().setEditText("monitor");
  dialog->accept();
  EXPECT_EQ(chosen, QUrl("http://monitor:9090"));
  EXPECT_TRUE(SoonTrue([&] { return dialog.isNull(); }));
}

TEST(RemoteShellTest, GoesToHostsAloneAndLooksForTerminalsAsDesktopsDo) {
  const struct {
    const char* machine;
    const char* host;
  } kMachines[] = {
      {"web-1.example:9256", "web-1.example"},
      {"10.0.0.7:9256", "10.0.0.7"},
      {"[2001:db8::1]:9256", "2001:db8::1"},
      {"2001:db8::1", "2001:db8::1"},
      {"web", "web"},
      {"-oProxyCommand=reboot", nullptr},
      {"web;reboot", nullptr},
      {"$(reboot)", nullptr},
      {"root@web", nullptr},
      {"web 1", nullptr},
      {"web:port", nullptr},
      {"web\n", nullptr},
      {"[fe80::1%eth0]:1", nullptr},
      {"[::1", nullptr},
      {"http://web:1", nullptr},
      {"wéb", nullptr},
      {"", nullptr},
  };
  for (const auto& [machine, host] : kMachines)
    EXPECT_EQ(HostOfMachine(QString::fromUtf8(machine)).value_or(QString()), QString(host))
        << machine;
  EXPECT_FALSE(HostOfMachine(QString(300, 'a')));

  QStringList there;
  const auto find = [&](const QString& name) {
    return there.contains(name) ? "/bin/" + name : QString();
  };
  EXPECT_TRUE(TerminalCommand("web", "", find).isEmpty());
  there = {"xterm", "konsole", "mine"};
  EXPECT_EQ(TerminalCommand("web", "", find),
            QStringList({"/bin/konsole", "-e", "ssh", "--", "web"}));
  EXPECT_EQ(TerminalCommand("web", "mine", find),
            QStringList({"/bin/mine", "-e", "ssh", "--", "web"}));
  there.append("xdg-terminal-exec");
  EXPECT_EQ(TerminalCommand("web", "mine", find),
            QStringList({"/bin/xdg-terminal-exec", "ssh", "--", "web"}));
}

}  // namespace
}  // namespace lurkwell
