#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/net/internet.h"

// form_server.py, running on loopback for as long as this lives.
class FormServer {
 public:
  struct Post {
    std::string path, contentType;
    Engine::Form form;
  };

  // With a certificate and its key it speaks HTTPS.
  explicit FormServer(std::vector<std::string> arguments = {});
  ~FormServer();

  // As host:port.
  const std::string& Address() const { return address; }
  bool HasPost() const { return Readable(0); }
  // Throws when none comes.
  Post NextPost();

 private:
  bool Readable(int milliseconds) const;
  std::string ReadLine();

  pid_t process = 0;
  int channel = -1;
  std::string address;
};
