/*
 * Starts a Python child whose standard input and output are both one end of a socket pair, and
 * reads the other end line by line. The first line completes the address, and each later one is a
 * JSON object describing a post. The constructor consumes the first line, so NextPost must not run
 * before it.
 */
#include "form_server.h"

#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

#include "engine/content/node.h"

FormServer::FormServer(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), {"python3", FORM_SERVER});
  std::vector<char*> words;
  for (std::string& argument : arguments) words.push_back(argument.data());
  // The argument list must end in a null pointer. The words point into the strings of arguments,
  // which must not change until the spawn.
  words.push_back(nullptr);

  int ends[2];
  // Without close-on-exec the child would inherit this end too, and never see end of file when the
  // destructor shuts down writing.
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
    throw std::runtime_error("no socket pair");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  posix_spawnp(&process, words[0], &actions, nullptr, words.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // With this copy closed, the child's exit ends a read at once.
  close(ends[1]);
  channel = ends[0];
  address = "127.0.0.1:" + ReadLine();
}

FormServer::~FormServer() {
  shutdown(channel, SHUT_WR);
  waitpid(process, nullptr, 0);
  close(channel);
}

FormServer::Post FormServer::NextPost() {
  const Engine::Node json = Engine::Node::Parse(ReadLine(), "post");
  Post post{json["path"].Text(), json["type"].Text()};
  for (const Engine::Node& field : json.Require("form").Items()) {
    post.form.push_back({field.Items()[0].Text(), field.Items()[1].Text()});
  }
  return post;
}

bool FormServer::Readable(int milliseconds) const {
  pollfd wanted{.fd = channel, .events = POLLIN};
  return poll(&wanted, 1, milliseconds) == 1;
}

std::string FormServer::ReadLine() {
  std::string line;
  for (char letter = 0; letter != '\n'; line += letter) {
    // Reading single bytes leaves the next line in the socket, where Readable can see it.
    if (!Readable(60'000) || read(channel, &letter, 1) != 1)
      throw std::runtime_error("the server said nothing");
  }
  line.pop_back();
  return line;
}
