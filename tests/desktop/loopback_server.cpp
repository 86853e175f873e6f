/*
 * Implements a server for one connection, which runs on a thread of its own and hands back what
 * the client sent through a shared future. The constructor binds and listens before it starts that
 * thread, so a client may connect as soon as the object exists. Serve then accepts, reads through
 * an OpenSSL BIO that is either the plain socket or TLS over it, writes the fixed reply and
 * closes.
 */
#include "tests/desktop/loopback_server.hpp"

#include <array>
#include <csignal>

#include <netinet/in.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>

#include "platform/desktop/owned.hpp"

namespace Vusk::Testing {

namespace {

using TlsContext = Owned<SSL_CTX, SSL_CTX_free>;

TlsContext SelfSigned(const std::string& certificateFile) {
  const Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
  const Owned<X509, X509_free> certificate(X509_new());
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
  // Issuer and subject are the same name, so the certificate vouches for itself and a client can
  // trust it directly.
  X509_set_issuer_name(certificate.get(), name);
  // Valid from a minute ago until an hour from now.
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  // The signature covers the fields set above, so it has to come last.
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  // The temporary BIO is freed at the end of this statement, which closes the file, so it is
  // complete before any client reads it.
  PEM_write_bio_X509(Owned<BIO, BIO_free>(BIO_new_file(certificateFile.c_str(), "w")).get(), certificate.get());

  TlsContext context(SSL_CTX_new(TLS_server_method()));
  SSL_CTX_use_certificate(context.get(), certificate.get());
  SSL_CTX_use_PrivateKey(context.get(), key.get());
  return context;
}

// Tells whether the head and the announced body have arrived. With the blank line at byte 60 and a
// length of 5, that is at 69 bytes. When the length header is absent, find gives npos, which is
// greater than headEnd, so the head alone is enough.
bool IsWhole(const std::string& request) {
  constexpr std::string_view LengthHeader = "Content-Length: ";
  const std::size_t headEnd = request.find("\r\n\r\n");
  const std::size_t header = request.find(LengthHeader);
  return headEnd != std::string::npos &&
         (header > headEnd || request.size() >= headEnd + 4 + std::stoul(request.substr(header + LengthHeader.size())));
}

std::string Serve(int listener, const std::string& reply, const TlsContext& tls) {
  const Descriptor connection(accept(listener, nullptr, nullptr), "No one connected");
  // The descriptor closes the socket, so the BIO must not close it as well.
  Owned<BIO, BIO_free_all> stream(BIO_new_socket(connection.Get(), BIO_NOCLOSE));
  if (tls) {
    // The chain takes over the socket BIO, which is why stream releases it first; BIO_free_all
    // later frees both parts.
    stream.reset(BIO_push(BIO_new_ssl(tls.get(), 0), stream.release()));
  }
  std::string request;
  std::array<char, 4096> buffer{};
  std::size_t length = 0;
  // With an empty reply this reads until the client closes, which is how a test sees the client
  // hang up.
  while ((reply.empty() || !IsWhole(request)) &&
         BIO_read_ex(stream.get(), buffer.data(), buffer.size(), &length) == 1) {
    request.append(buffer.data(), length);
  }
  BIO_write(stream.get(), reply.data(), static_cast<int>(reply.size()));
  return request;
}

}  // namespace

LoopbackServer::LoopbackServer(std::string reply, const std::string& certificateFile)
    : listener(socket(AF_INET, SOCK_STREAM, 0), "socket") {
  // A client may leave in the middle of a reply. Without this the write would raise a signal that
  // ends the whole test program.
  std::signal(SIGPIPE, SIG_IGN);
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t length = sizeof address;
  Checked(bind(listener.Get(), reinterpret_cast<sockaddr*>(&address), length), "bind");
  // The address was bound with port 0, so the system chose a free port, and it can be read only
  // after the bind.
  Checked(getsockname(listener.Get(), reinterpret_cast<sockaddr*>(&address), &length), "getsockname");
  Checked(listen(listener.Get(), 1), "listen");
  port = ntohs(address.sin_port);
  // The arguments are evaluated on the calling thread, so the certificate file is written before
  // the constructor returns.
  received = std::async(std::launch::async, Serve, listener.Get(), std::move(reply),
                        certificateFile.empty() ? nullptr : SelfSigned(certificateFile));
}

LoopbackServer::~LoopbackServer() {
  // Wakes an accept that no client ever answered. The future is destroyed right after this and
  // waits for the thread, so the destructor would otherwise hang.
  shutdown(listener.Get(), SHUT_RDWR);
}

std::string LoopbackServer::Origin(const std::string& start) const {
  return start + ":" + std::to_string(port);
}

}  // namespace Vusk::Testing
