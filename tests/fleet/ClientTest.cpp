// The client against servers that lie, dawdle or send elsewhere.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTimer>
#include <optional>
#include <ostream>

#include "fleet/FakePrometheus.h"
#include "fleet/FleetAddress.h"
#include "fleet/PrometheusClient.h"
#include "support/EventLoop.h"
#include "support/TemporaryFolder.h"

namespace lurkwell {
namespace {

using Kind = FleetError::Kind;

constexpr char kOneMachine[] =
    R"({"status":"success","data":{"resultType":"vector","result":[)"
    R"({"metric":{"instance":"web-1:9256"},"value":[1700000000.5,"0.25"]}]}})";

class FleetClientTest : public testing::Test {
 protected:
  /// What came of a question, without limits that would be met.
  PrometheusClient::Outcome AskOf(const QUrl& address, PrometheusClient::Limits limits = {}) {
    PrometheusClient client(address, limits);
    if (credentials) client.SetCredentials(*credentials);
    std::optional<PrometheusClient::Outcome> outcome;
    const auto request =
        client.Ask(QStringLiteral("up + 1"), {"instance"},
                   [&](PrometheusClient::Outcome told) { outcome = std::move(told); });
    EXPECT_TRUE(SoonTrue([&] { return outcome.has_value(); }));
    return outcome.value_or(FleetError{});
  }
  FleetError ErrorOf(const QByteArray& answer) {
    FakePrometheus server(FakePrometheus::Always(answer));
    const auto outcome = AskOf(server.Url());
    const auto* error = std::get_if<FleetError>(&outcome);
    EXPECT_NE(error, nullptr) << answer.constData();
    return error != nullptr ? *error : FleetError{};
  }

  std::optional<FleetCredentials> credentials;
};

TEST_F(FleetClientTest, SaysOfEachLieWhatItIs) {
  const auto whole = [](const char* body, const char* status = "200 OK") {
    return FakePrometheus::Whole(body, status);
  };
  const struct {
    QByteArray answer;
    Kind kind;
    const char* detail;
  } kLies[] = {
      {whole("<html><body><h1>Welcome</h1> to a router</body></html>"), Kind::kNotPrometheus,
       "HTTP 200: Welcome to a router"},
      {whole("<h1>Bad Gateway</h1>", "502 Bad Gateway"), Kind::kServer, "HTTP 502: Bad Gateway"},
      {whole(R"({"status":"error","errorType":"bad_data","error":"parse\nerror"})",
             "400 Bad Request"),
       Kind::kQuery, "parse error"},
      {whole(R"({"status":"error","errorType":"timeout","error":"too slow"})",
             "503 Service Unavailable"),
       Kind::kServer, "too slow"},
      {whole("Unauthorized", "401 Unauthorized"), Kind::kCredentials, "HTTP 401: Unauthorized"},
      {whole(kOneMachine, "404 Not Found"), Kind::kNotPrometheus, "HTTP 404"},
      {whole(R"({"status":"success","data":{"resultType":"vector","result":[)"),
       Kind::kNotPrometheus, "HTTP 200"},
      {whole(R"({"status":"success","data":{"resultType":"vector","result":{}}})"),
       Kind::kNotPrometheus, "HTTP 200"},
      {whole(R"({"status":"success","data":{"resultType":"scalar","result":[1,"2"]}})"),
       Kind::kNotPrometheus, "HTTP 200"},
      {whole("[1,2,3]"), Kind::kNotPrometheus, "HTTP 200: [1,2,3]"},
      {whole(""), Kind::kNotPrometheus, "HTTP 200"},
      {FakePrometheus::Whole(QByteArray(200'000, '[')), Kind::kNotPrometheus, "HTTP 200: [[["},
      {FakePrometheus::Whole(QByteArray(200'000, 'x'), "500 No"), Kind::kServer, "HTTP 500: xxx"},
      {FakePrometheus::Whole("", "302 Found", "Location: http://evil.invalid/a?b=c\r\n"),
       Kind::kRedirected, "http://evil.invalid/a"},
      {"HTTP/1.1 200 OK\r\nContent-Length: 5000\r\n\r\n{\"status\"", Kind::kUnreachable, ""},
      {"SSH-2.0-OpenSSH_9.2\r\n", Kind::kUnreachable, ""},
  };
  for (const auto& [answer, kind, detail] : kLies) {
    const auto error = ErrorOf(answer);
    EXPECT_EQ(error.kind, kind) << answer.left(90).constData();
    EXPECT_TRUE(error.detail.startsWith(QLatin1String(detail))) << qPrintable(error.detail);
    EXPECT_LT(error.detail.size(), 400);
    EXPECT_FALSE(error.Text().startsWith("fleet_")) << qPrintable(error.Text());
  }
}

TEST_F(FleetClientTest, KeepsWhatMakesSenseOfAnAnswer) {
  FakePrometheus server(FakePrometheus::Always(FakePrometheus::Whole(
      R"({"status":"success","warnings":["old\u0000 data"],"data":{"resultType":"vector","result":[)"
      R"({"metric":{"instance":"a"},"value":[1,"2"]},)"
      R"({"metric":{},"value":[1,"3"]},)"
      R"({"metric":{"instance":"nan"},"value":[1,"NaN"]},)"
      R"({"metric":{"instance":"inf"},"value":[1,"-Inf"]},)"
      R"({"metric":{"instance":5},"value":[1,"1"]},)"
      R"({"metric":{"instance":"b"},"value":["1","1"]},)"
      R"({"metric":{"instance":"c"},"value":[1,7]},)"
      R"({"metric":{"instance":"d"},"value":[1,"seven"]},)"
      R"({"metric":{"instance":"e"}},)"
      R"({"metric":[],"value":[1,"1"]},"x",null]}})")));
  const auto outcome = AskOf(server.Url());
  const auto& answer = std::get<PrometheusAnswer>(outcome);
  ASSERT_EQ(answer.series.size(), 2U);
  EXPECT_EQ(answer.series[0].labels, QStringList("a"));
  EXPECT_EQ(answer.series[0].points.front(), std::pair(1.0, 2.0));
  EXPECT_TRUE(answer.series[1].labels[0].isNull());
  EXPECT_EQ(answer.leftOut, 8);
  EXPECT_EQ(answer.warnings, QStringList("old data"));
}

TEST_F(FleetClientTest, EndsInTimeAndWithoutMemoryWhateverComes) {
  // A byte now and then keeps a connection alive, but not a question.
  FakePrometheus drips([](QTcpSocket& socket, const auto&) {
    socket.write("HTTP/1.1 200 OK\r\n\r\n");
    auto* timer = new QTimer(&socket);
    QObject::connect(timer, &QTimer::timeout, &socket, [&socket] { socket.write("{"); });
    timer->start(20);
  });
  QElapsedTimer time;
  time.start();
  auto outcome = AskOf(drips.Url(), {.time = 500});
  EXPECT_EQ(std::get<FleetError>(outcome).kind, Kind::kTimedOut);
  EXPECT_GE(time.elapsed(), 400);

  FakePrometheus never([](QTcpSocket&, const auto&) {});
  outcome = AskOf(never.Url(), {.time = 200});
  EXPECT_EQ(std::get<FleetError>(outcome).kind, Kind::kTimedOut);

  qint64 written = 0;
  FakePrometheus endless([&](QTcpSocket& socket, const auto&) {
    socket.write("HTTP/1.1 200 OK\r\n\r\n");
    const auto more = [&written, &socket] {
      written += socket.bytesToWrite() < 1'000'000 ? socket.write(QByteArray(100'000, '[')) : 0;
    };
    QObject::connect(&socket, &QTcpSocket::bytesWritten, &socket, more);
    more();
  });
  outcome = AskOf(endless.Url(), {.bytes = 2 << 20});
  EXPECT_EQ(std::get<FleetError>(outcome).kind, Kind::kTooLarge);
  EXPECT_LT(written, 32 << 20);

  FakePrometheus gone(FakePrometheus::Always({}));
  const auto address = gone.Url();
  gone.Stop();
  outcome = AskOf(address);
  EXPECT_EQ(std::get<FleetError>(outcome).kind, Kind::kUnreachable);
}

TEST_F(FleetClientTest, FollowsTheServerOnlyToItself) {
  FakePrometheus server([](QTcpSocket& socket, const FakePrometheus::Question& question) {
    const bool isThere = question.path.startsWith("/prometheus/");
    EXPECT_EQ(question.Query(), "up + 1");
    FakePrometheus::Answer(
        socket, isThere ? FakePrometheus::Whole(kOneMachine)
                        : FakePrometheus::Whole("", "307 Moved",
                                                "Location: /prometheus" + question.path + "\r\n"));
  });
  auto outcome = AskOf(server.Url());
  ASSERT_TRUE(std::holds_alternative<PrometheusAnswer>(outcome));
  EXPECT_EQ(server.questions, 2);
  // Without an end it is given up.
  server.handle = [](QTcpSocket& socket, const FakePrometheus::Question& question) {
    FakePrometheus::Answer(
        socket, FakePrometheus::Whole("", "308 Moved", "Location: " + question.path + "\r\n"));
  };
  server.questions = 0;
  outcome = AskOf(server.Url());
  EXPECT_EQ(std::get<FleetError>(outcome).kind, Kind::kRedirected);
  EXPECT_LT(server.questions, 10);
}

TEST_F(FleetClientTest, AQuestionThatIsTakenBackIsNotAnswered) {
  FakePrometheus server(FakePrometheus::Always(FakePrometheus::Whole(kOneMachine)));
  PrometheusClient client(server.Url());
  int answers = 0;
  const auto count = [&](const PrometheusClient::Outcome&) { ++answers; };
  client.Ask(QStringLiteral("up"), {"instance"}, count).reset();
  std::unique_ptr<PrometheusRequest> request;
  // One that ends the request from its own answer.
  request = client.Ask(QStringLiteral("up"), {"instance"}, [&](const auto&) {
    ++answers;
    request.reset();
  });
  EXPECT_TRUE(SoonTrue([&] { return answers > 0; }));
  EXPECT_EQ(request, nullptr);
  QCoreApplication::processEvents();
  EXPECT_EQ(answers, 1);
}

TEST_F(FleetClientTest, WhoAsksIsToldToTheServerAloneAndReadFromFilesThatAreTheirOwners) {
  TemporaryFolder folder;
  const auto path = QString::fromStdString(folder / "who");
  const auto write = [&](const char* text, mode_t mode) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    file.close();
    ASSERT_EQ(::chmod(path.toLocal8Bit().constData(), mode), 0);
  };
  QString complaint;
  const auto read = [&] { return FleetCredentials::FromFile(path, complaint); };
  EXPECT_FALSE(read());
  EXPECT_TRUE(complaint.contains(path));
  write("ann:hunter2\n", 0644);
  EXPECT_FALSE(read());
  EXPECT_TRUE(complaint.contains("chmod 600"));
  EXPECT_FALSE(complaint.contains("hunter2"));
  write("one\ntwo\n", 0600);
  EXPECT_FALSE(read());
  write("Bearer abc.def\n", 0600);
  EXPECT_EQ(read().value_or(FleetCredentials()).Header(), "Bearer abc.def");
  write("ann:hunter2\n", 0600);
  credentials = read();
  ASSERT_TRUE(credentials);

  QByteArray seen;
  FakePrometheus server([&](QTcpSocket& socket, const FakePrometheus::Question& question) {
    seen = question.headers;
    FakePrometheus::Answer(socket, FakePrometheus::Whole(kOneMachine));
  });
  AskOf(server.Url());
  EXPECT_TRUE(seen.toLower().contains("authorization: basic " +
                                      QByteArray("ann:hunter2").toBase64().toLower()))
      << seen.constData();
  // Another server that the first sends to hears nothing.
  FakePrometheus other([&](QTcpSocket& socket, const auto& question) {
    seen = question.headers;
    FakePrometheus::Answer(socket, FakePrometheus::Whole(kOneMachine));
  });
  server.handle = FakePrometheus::Always(
      FakePrometheus::Whole("", "302 Found", "Location: " + other.Address().toLatin1() + "/\r\n"));
  AskOf(server.Url());
  EXPECT_EQ(other.questions, 0);
}

TEST_F(FleetClientTest, ACertificateThatDoesNotHoldEndsItBeforeAnythingIsSent) {
  TemporaryFolder folder;
  const auto path = [&](const char* name) { return QString::fromStdString(folder / name); };
  ASSERT_EQ(QProcess::execute("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt",
                                          "ec_paramgen_curve:prime256v1", "-nodes", "-days", "2",
                                          "-subj", "/CN=monitor.invalid", "-keyout", path("key"),
                                          "-out", path("certificate")}),
            0);
  QFile key(path("key"));
  ASSERT_TRUE(key.open(QIODevice::ReadOnly));
  QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
  configuration.setLocalCertificateChain(QSslCertificate::fromPath(path("certificate")));
  configuration.setPrivateKey(QSslKey(&key, QSsl::Ec));
  auto tls = std::make_unique<QSslServer>();
  tls->setSslConfiguration(configuration);
  FakePrometheus server(std::move(tls), FakePrometheus::Always(FakePrometheus::Whole(kOneMachine)));
  credentials = FleetCredentials::OfToken("abc");
  const auto outcome = AskOf(server.Url("https"));
  const auto* error = std::get_if<FleetError>(&outcome);
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->kind, Kind::kCertificate);
  EXPECT_TRUE(error->detail.contains("monitor.invalid")) << qPrintable(error->detail);
  EXPECT_TRUE(error->detail.contains("self")) << qPrintable(error->detail);
  EXPECT_EQ(server.questions, 0);
}

TEST(FleetAddressTest, TakesWhatPeopleTypeAndNoSecrets) {
  const struct {
    const char* typed;
    const char* meant;
  } kAddresses[] = {
      {" monitor ", "http://monitor:9090"},
      {"monitor:80", "http://monitor:80"},
      {"https://monitor", "https://monitor"},
      {"http://[::1]:9090/", "http://[::1]:9090"},
      {"http://monitor/prom/graph?g0.expr=up#x", "http://monitor/prom"},
      {"", nullptr},
      {"ftp://monitor", nullptr},
      {"http://", nullptr},
      {"http://a b/", nullptr},
      {"http://ann:hunter2@monitor", nullptr},
      {"ann:hunter2@monitor", nullptr},
      {"monitor:99999", nullptr},
  };
  for (const auto& [typed, meant] : kAddresses) {
    QString complaint;
    const auto address = ReadFleetAddress(typed, complaint);
    EXPECT_EQ(address.has_value(), meant != nullptr) << typed;
    EXPECT_EQ(address ? address->toString() : QString(), QString(meant)) << typed;
    EXPECT_EQ(complaint.isEmpty(), address.has_value()) << typed;
    EXPECT_FALSE(complaint.contains("hunter2")) << typed;
  }
  EXPECT_TRUE(IsSentInClear(QUrl("http://monitor:9090")));
  EXPECT_FALSE(IsSentInClear(QUrl("https://monitor")));
  EXPECT_FALSE(IsSentInClear(QUrl("http://[::1]:9090")));
}

}  // namespace
}  // namespace lurkwell
