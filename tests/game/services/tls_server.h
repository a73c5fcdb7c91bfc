/*
 * Serves canned HTTPS answers to a client under test. The constructor prepares certificate and
 * socket, and then starts one thread that accepts connections and serves them one after another.
 * Each connection gets one answer and is closed. The request texts are shared between that thread
 * and the test, so a mutex guards them.
 */
#pragma once

#include <netinet/in.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <unistd.h>

#include <csignal>
#include <mutex>
#include <thread>

#include "engine/engine.h"

namespace tide {

/// An HTTPS server on the loopback address that gives its answers in turn, and then the last one again and again.
class TlsServer {
 public:
  struct Answer {
    int status;
    std::string body;
    /// Before the answer goes.
    double delaySeconds = 0;
  };

  /// Writes its new, self-signed certificate for `hostName` to `certificateFile`. Without a `port`, on any free one.
  TlsServer(const char* hostName, const std::string& certificateFile, List<Answer> answers, int fixedPort = 0)
      : answers_(std::move(answers)) {
    // Writing to a client that has hung up would otherwise end the process with this signal. The
    // setting holds for the whole process.
    std::signal(SIGPIPE, SIG_IGN);
    Certify(hostName, certificateFile);
    const int reuse = 1;
    // Lets a fixed port be bound again soon after an earlier server used it.
    setsockopt(socket_, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof(reuse));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(fixedPort));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // The order matters: with port 0 the system picks a port on binding, and getsockname then
    // writes it into `address`, where it is read below.
    if (bind(socket_, generic, length) || listen(socket_, 4) || getsockname(socket_, generic, &length)) {
      throw Error("Cannot listen");
    }
    port = ntohs(address.sin_port);
    thread_ = std::thread([this] {
      for (int client; (client = accept(socket_, nullptr, nullptr)) >= 0; close(client)) Serve(client);
    });
  }

  ~TlsServer() {
    // Makes the blocked accept return an error, which ends the loop. The socket and the context
    // are released after the join, since the thread uses both until then.
    shutdown(socket_, SHUT_RDWR);
    thread_.join();
    close(socket_);
    SSL_CTX_free(context_);
  }

  List<std::string> requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
  }

  int port = 0;

 private:
  void Certify(const char* hostName, const std::string& certificateFile) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    // Valid from a minute ago, so a slightly slow clock still accepts it.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(hostName), -1, -1, 0);
    X509_set_issuer_name(certificate, name);
    // Signed last, because the signature covers the fields set above.
    X509_sign(certificate, key, EVP_sha256());
    SSL_CTX_use_certificate(context_, certificate);
    SSL_CTX_use_PrivateKey(context_, key);
    BIO* file = BIO_new_file(certificateFile.c_str(), "w");
    PEM_write_bio_X509(file, certificate);
    BIO_free(file);
    X509_free(certificate);
    EVP_PKEY_free(key);
  }

  void Serve(int client) {
    const std::unique_ptr<SSL, void (*)(SSL*)> tls(SSL_new(context_), SSL_free);
    SSL_set_fd(tls.get(), client);
    char request[4096];
    const int length = SSL_accept(tls.get()) == 1 ? SSL_read(tls.get(), request, sizeof(request)) : 0;
    // A failed handshake or an empty read is not recorded and uses up no answer.
    if (length <= 0) return;
    std::unique_lock lock(mutex_);
    // The number of earlier requests is the index, so it is read before this one is added. Two
    // answers are given as 0, 1, 1, and so on. The list must hold at least one.
    const Answer answer = answers_[std::min(requests_.count(), answers_.count() - 1)];
    requests_.Add(std::string(request, length));
    // Unlocked before the delay, so that requests() does not block while an answer is held back.
    lock.unlock();
    std::this_thread::sleep_for(std::chrono::duration<double>(answer.delaySeconds));
    const std::string reply =
        fmt::format("HTTP/1.1 {} -\r\nContent-Length: {}\r\n\r\n{}", answer.status, answer.body.size(), answer.body);
    SSL_write(tls.get(), reply.data(), static_cast<int>(reply.size()));
  }

  SSL_CTX* context_ = SSL_CTX_new(TLS_server_method());
  int socket_ = socket(AF_INET, SOCK_STREAM, 0);
  List<Answer> answers_;
  List<std::string> requests_;
  mutable std::mutex mutex_;
  std::thread thread_;
};

}  // namespace tide
