/*
 * Sends real requests through SystemInternet to a server on loopback and checks both ends: the
 * reply in the client's future, and the post as the server received it. The path of a request
 * picks the server's behaviour. Posts queue up until NextPost takes them, so a later HasPost tells
 * whether one more request arrived.
 */
#include <cstdlib>

#include "backend/net/system_internet.h"
#include "form_server.h"
#include "support/scene_test.h"

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

class InternetTest : public testing::Test {
 protected:
  std::string Url(const std::string& path) const { return "http://" + server.Address() + path; }

  FormServer server;
  Backend::SystemInternet internet;
  const Engine::Form small{{"a", "b"}};
};

TEST_F(InternetTest, AFormIsMultipartOnlyWithAValueOfMoreThan256Characters) {
  std::string accents;
  // These are 256 characters but 512 bytes in UTF-8, so a limit counted in bytes would fail the
  // first case. The added x makes 257.
  for (int i = 0; i < 256; ++i) accents += "é";
  for (const auto& [value, type] : {std::pair{accents, "application/x-www-form-urlencoded"},
                                    std::pair{accents + "x", "multipart/form-data"}}) {
    // Separators, a line break and hyphens have a meaning in one encoding or the other, and must
    // come back unchanged from both.
    const Engine::Form form{{"player[name]", "Zoë 山田 &=+%20\r\n--"}, {"empty", ""}, {"long", value}};
    EXPECT_EQ(internet.Post(Url("/201"), form).get().status, 201);
    const FormServer::Post post = server.NextPost();
    EXPECT_EQ(post.contentType, type);
    EXPECT_EQ(post.form, form);
  }
}

TEST_F(InternetTest, ARedirectIsNotFollowedAndABabblerIsCutShort) {
  EXPECT_EQ(internet.Post(Url("/307"), small).get().status, 307);
  // Takes the first request off the queue, so that only a followed redirect could leave another.
  server.NextPost();
  EXPECT_FALSE(server.HasPost());

  const Engine::HttpReply reply = internet.Post(Url("/babble"), small).get();
  EXPECT_EQ(reply.status, 200);
  EXPECT_EQ(reply.text.size(), 64 * 1024);
}

TEST_F(InternetTest, ASilentServerTimesOutAndIsAbandonedOnQuitting) {
  std::future<Engine::HttpReply> abandoned;
  {
    Backend::SystemInternet patient(24h);
    abandoned = patient.Post(Url("/silent"), small);
    // Waits until the request has reached the server. The client's destructor must then settle the
    // future, long before its 24 hours are over.
    server.NextPost();
    EXPECT_FALSE(Engine::Arrived(abandoned));
  }
  EXPECT_EQ(abandoned.get().status, std::nullopt);

  const Engine::HttpReply late = Backend::SystemInternet(50ms).Post(Url("/silent"), small).get();
  EXPECT_EQ(late.status, std::nullopt);
  EXPECT_THAT(late.text, HasSubstr("Timeout"));
}

TEST_F(InternetTest, NothingIsSentToAnUntrustedCertificate) {
  const std::string pem = fmt::format("{}glorvane-{}.pem", testing::TempDir(), getpid());
  const std::string makeCertificate = fmt::format(
      "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=127.0.0.1 "
      "-addext subjectAltName=IP:127.0.0.1 -keyout '{0}' -out '{0}' 2>/dev/null",
      pem);
  ASSERT_EQ(std::system(makeCertificate.c_str()), 0);
  // The certificate names the very address that is asked for, so the refusal must come from its
  // being self-signed.
  const FormServer impostor({pem, pem});
  std::filesystem::remove(pem);

  const Engine::HttpReply reply = internet.Post("https://" + impostor.Address(), small).get();
  EXPECT_EQ(reply.status, std::nullopt);
  EXPECT_THAT(reply.text, HasSubstr("certificate"));
  EXPECT_FALSE(impostor.HasPost());
}

TEST_F(InternetTest, OnlyHttpsLeavesTheMachineOrReachesTheBrowser) {
  for (const char* url :
       {"http://example.invalid/", "http://127.0.0.1@example.invalid/", "http://127.0.0.1.example.invalid/",
        "ftp://127.0.0.1/", "file:///etc/passwd", "--help", ""}) {
    EXPECT_THAT(internet.Post(url, small).get().text, HasSubstr("neither HTTPS")) << url;
    EXPECT_FALSE(internet.OpenAddress(url)) << url;
  }
}

TEST_F(InternetTest, APingIsNegativeWhenNobodyListens) {
  EXPECT_GE(internet.Ping(server.Address()).get(), 0);
  // A malformed or empty address must also give a negative number, not an exception from get.
  for (const char* address : {"127.0.0.1:1", "not an address", ""}) {
    EXPECT_LT(internet.Ping(address).get(), 0) << address;
  }
}

}  // namespace
