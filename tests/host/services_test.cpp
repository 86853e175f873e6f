/*
 * Checks the services that handle outside text: the URL parser and its escapes, the request checks
 * of Fetch, and the sealing of secrets. The parser cases compare a URL's pieces joined into one
 * string, or expect no result at all. Requests go through a phone whose network records what was
 * sent, so a refusal can be told from a failed exchange. The key store is seeded, which makes its
 * sealed texts repeatable from run to run.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "base/digest.hpp"
#include "platform/services/url.hpp"
#include "tests/rig/phone.hpp"

namespace Vusk::Testing {
namespace {

TEST(Url, ReadsItsPieces) {
  // Scheme and host are lowercased, while path and query keep their case and their escapes, and
  // the fragment is dropped. Port 443 is the default of https and is left out; the same port under
  // http is kept.
  const Url url = Url::Parse("HTTPS://Vusk.Example:443/join/a%20b?room=X&y#top").value();
  EXPECT_EQ(url.scheme + "|" + url.host + "|" + url.Target(), "https|vusk.example|/join/a%20b?room=X&y");
  EXPECT_FALSE(url.port);
  EXPECT_FALSE(url.hasUserInfo);
  EXPECT_EQ(Url::Parse("http://host:443").value().port, 443);
  EXPECT_EQ(Url::Parse("http://host").value().path, "/");
  // An empty user part still counts, because the @ is there.
  EXPECT_TRUE(Url::Parse("https://@host/").value().hasUserInfo);

  for (const char* text : {"", "host/path", "/path", "https://", "https:/host", "https:///host", "https://host:99999",
                           "https://host/a b", "https://host/\n", "file:///etc/passwd"}) {
    EXPECT_FALSE(Url::Parse(text)) << text;
  }
}

TEST(Url, ReadsWhatAHandParserCouldGetWrong) {
  // The pieces are joined by bars, with "-" for an absent port or user part. Port 00080 is read as
  // 80 and dropped as the default of http, but ws keeps its 80. Paths are taken as written:
  // neither ".." nor the malformed "%zz" is touched. The authority ends at the first slash,
  // question mark or hash, so a later @ names no user.
  const struct {
    const char* text;
    const char* pieces;  // scheme|host|port|user information|path|query
  } cases[] = {
      {"http://host:0", "http|host|0|-|/|"},
      {"http://host:65535", "http|host|65535|-|/|"},
      {"http://host:00080", "http|host|-|-|/|"},
      {"http://host:/a", "http|host|-|-|/a|"},
      {"HTTP://HOST.Example/Path?Q=A", "http|host.example|-|-|/Path|Q=A"},
      {"https://[::1]", "https|[::1]|-|-|/|"},
      {"http://[FE80::1]:8080/x", "http|[fe80::1]|8080|-|/x|"},
      {"http://[::ffff:127.0.0.1]/", "http|[::ffff:127.0.0.1]|-|-|/|"},
      {"http://[1:2:3:4:5:6:7:8]", "http|[1:2:3:4:5:6:7:8]|-|-|/|"},
      {"http://[::]", "http|[::]|-|-|/|"},
      {"http://10.0.0.255", "http|10.0.0.255|-|-|/|"},
      {"http://1e100.net", "http|1e100.net|-|-|/|"},
      {"http://user:pw@host/", "http|host|-|user|/|"},
      {"http://:@host", "http|host|-|user|/|"},
      {"http://host/a@b", "http|host|-|-|/a@b|"},
      {"http://host/a?b@c", "http|host|-|-|/a|b@c"},
      {"http://host?x=1", "http|host|-|-|/|x=1"},
      {"http://host/a?x=/y#f?z", "http|host|-|-|/a|x=/y"},
      {"http://host/a#f?x", "http|host|-|-|/a|"},
      {"http://host#@127.0.0.1/", "http|host|-|-|/|"},
      {"http://host/a?", "http|host|-|-|/a|"},
      {"http://host/../%2e/%zz", "http|host|-|-|/../%2e/%zz|"},
      {"h+t-t.p://host", "h+t-t.p|host|-|-|/|"},
      {"ws://host:80", "ws|host|80|-|/|"},
      {"http://Хост.рф/путь", "http|хост.рф|-|-|/путь|"},
  };
  for (const auto& [text, pieces] : cases) {
    const std::optional<Url> url = Url::Parse(text);
    // Stops the test here on failure, since the next lines dereference the result.
    ASSERT_TRUE(url) << text;
    EXPECT_EQ(fmt::format("{}|{}|{}|{}|{}|{}", url->scheme, url->host, url->port ? std::to_string(*url->port) : "-",
                          url->hasUserInfo ? "user" : "-", url->path, url->query),
              pieces)
        << text;
  }

  // Addresses in shortened, octal, hexadecimal or single-number form are refused rather than taken
  // as names, because some resolvers read them as IPv4: 2130706433 is 127 × 2^24 + 1, that is
  // 127.0.0.1. A name whose last label looks like a number, such as host.0x1, is refused too,
  // while 1e100.net passes above.
  for (const char* text : {"http://host:65536",
                           "http://host:99999999999999999999",
                           "http://host:8a",
                           "http://host:+80",
                           "http://host:-1",
                           "http://host: 80",
                           "http://host:80:90",
                           "http://[::1",
                           "http://[::1]x/",
                           "http://[zz]/",
                           "http://[]/",
                           "http://[fe80::1%25eth0]/",
                           "http://[1:2:3:4:5:6:7:8:9]",
                           "http://[1::2::3]",
                           "http://[:1]",
                           "http://[1:]",
                           "http://[12345::]",
                           "http://[::1.2.3]",
                           "http://[1.2.3.4::]",
                           "http://::1/",
                           "http://127.1",
                           "http://0127.0.0.1",
                           "http://127.0.0.01",
                           "http://0x7f.0.0.1",
                           "http://2130706433",
                           "http://127.0.0.1.",
                           "http://256.0.0.1",
                           "http://host.0x1",
                           "http:/x",
                           "http:///x",
                           "http://",
                           "http://:80/",
                           "http://@/",
                           "http://?x",
                           "http://#x",
                           "http://a@b@c/",
                           "http://ho%41st/",
                           "http://ho st/",
                           "http://ho\\st/",
                           "1http://host",
                           "://host",
                           "ab:cd://host",
                           "http//host",
                           "http://host\t/",
                           "http://host/\x7f"}) {
    EXPECT_FALSE(Url::Parse(text)) << text;
  }
}

TEST(Url, IsNotFooledAboutLoopback) {
  // The whole 127.x.x.x block counts as loopback, not just 127.0.0.1.
  for (const char* text : {"http://127.0.0.1:8787", "http://127.9.9.9", "http://LOCALHOST", "http://[::1]:80"}) {
    EXPECT_TRUE(Url::Parse(text).value().IsLoopback()) << text;
  }
  // The loopback text here is a prefix of a longer name, the user part or the fragment. The host
  // must be compared as parsed, and 127.a.b.c is a name despite its first label.
  for (const char* text : {"http://127.0.0.1.evil.test", "http://127.0.0.1@evil.test", "http://localhost.evil.test",
                           "http://evil.test#@127.0.0.1", "http://127.a.b.c", "http://128.0.0.1"}) {
    EXPECT_FALSE(Url::Parse(text).value().IsLoopback()) << text;
  }
}

TEST(Url, EscapesAndUnescapes) {
  // Works on UTF-8 bytes, so one Cyrillic letter gives two escapes. A space becomes %20, not a
  // plus, and a plus is therefore left alone when unescaping.
  EXPECT_EQ(EscapeUrl("a/я ~"), "a%2F%D1%8F%20~");
  EXPECT_EQ(UnescapeUrl("a%2f%D1%8F+"), "a/я+");
  // A cut-off or non-hexadecimal escape gives no result instead of partial text.
  EXPECT_FALSE(UnescapeUrl("a%2"));
  EXPECT_FALSE(UnescapeUrl("%zz"));
}

TEST(Http, RefusesUnsafeRequestsWithoutSendingThem) {
  World world;
  Phone phone(world);
  phone.Start();
  // Line breaks in a URL or header could add headers to the request, a space in the method could
  // change its target, and dot segments, plain or escaped, could lead to another path. The
  // explicit length of 16 keeps the zero byte and the "b" after it, which a plain literal would
  // lose.
  const HttpRequest unsafe[] = {
      {.url = "ftp://host/file"},
      {.url = "https://host/a\r\nX: y"},
      {.url = std::string("https://host/a\0b", 16)},
      {.url = "https://host/api/runs/../account"},
      {.url = "https://host/api/runs/%2E%2e/account"},
      {.url = "https://host/api/."},
      {.url = "https://host/", .headers = {{"Authorization", "Bearer a\r\nX: y"}}},
      {.url = "https://host/", .headers = {{"X: y", "z"}}},
      {.method = "GET /other", .url = "https://host/"},
  };
  for (const HttpRequest& request : unsafe) {
    EXPECT_EQ(phone.Await(Fetch(request)).status, 0) << request.url;
    // The list of sent requests is not reset between rounds, so it stays empty only if none of
    // them has gone out.
    EXPECT_TRUE(phone.network.Sent().empty()) << request.url;
  }
  // Dots inside a longer segment, and dot segments in the query, change no path and must pass.
  phone.Await(Fetch({.url = "https://host/v1.2/..a?next=/../"}));
  EXPECT_EQ(phone.network.Sent().size(), 1U);
}

TEST(KeyStore, UnsealsOnlyWhatItSealedUnderTheSameKey) {
  SeededRandom random(1);
  MemoryKeyStore store(random);
  const std::string sealed = store.Seal("session", "секрет").value();
  EXPECT_EQ(store.Unseal("session", sealed), "секрет");
  // An empty secret comes back as an empty string, which differs from the absent result of a
  // failure.
  EXPECT_EQ(store.Unseal("session", store.Seal("session", "").value()), "");
  // Sealing the same text again gives another result, so sealed texts cannot be compared to find
  // out whether the secrets are equal.
  EXPECT_NE(store.Seal("session", "секрет"), sealed);
  EXPECT_FALSE(store.Unseal("other", sealed));

  // The offsets skip the field name and its punctuation to land inside the two values; the third
  // place lies near the end, clear of the closing punctuation.
  for (const std::size_t at : {sealed.find("iv") + 6, sealed.find("data") + 8, sealed.size() - 8}) {
    std::string damaged = sealed;
    // Swaps in another valid Base64 letter, so the text still decodes and the refusal has to come
    // from the authentication.
    damaged[at] = damaged[at] == 'A' ? 'B' : 'A';
    EXPECT_FALSE(store.Unseal("session", damaged)) << damaged;
  }
  // The third lacks its iv, and the fourth decodes to 3 bytes, fewer than the 16-byte tag alone.
  for (const char* junk :
       {"", "[]", R"({"data":"AAAAAAAAAAAAAAAAAAAAAAAA"})", R"({"iv":"AAAAAAAAAAAAAAAA","data":"AAAA"})"}) {
    EXPECT_FALSE(store.Unseal("session", junk)) << junk;
  }
  store.available = false;
  EXPECT_FALSE(store.Seal("session", "секрет"));
}

TEST(KeyStore, ReadsThePublishedAesGcmVector) {
  SeededRandom random(1);
  MemoryKeyStore store(random);
  // Puts the key in place directly, so the answer depends on the cipher and not on the random
  // source. The round trip above would pass with any cipher that agrees with itself. This record
  // also fixes the layout: 32 bytes of data give 16 of text, the rest being the tag.
  store.keys["zero"] = std::string(KeyStore::KeyBytes, '\0');
  const std::string data = ToBase64(
      "\xce\xa7\x40\x3d\x4d\x60\x6b\x6e\x07\x4e\xc5\xd3\xba\xf3\x9d\x18"
      "\xd0\xd1\xc8\xa7\x99\x99\x6b\xf0\x26\x5b\x98\xb5\xd4\x8a\xb9\x19");
  EXPECT_EQ(store.Unseal("zero", R"({"iv":"AAAAAAAAAAAAAAAA","data":")" + data + "\"}"), std::string(16, '\0'));
}

}  // namespace
}  // namespace Vusk::Testing
