// The print job.
#include "postscript/print_job.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "postscript/ps_document.h"
#include "store/random.h"

// Prints by way of a temporary file and the shell. ps_print_document first has the command text
// checked here, then creates the file, writes the document, runs the command and removes the file,
// in that order. Each step that stops the job returns its alert text, and an empty string means
// success. The check comes before the file is created, so a refused command leaves nothing behind.
const char *ps_printer_command_problem(const char *command) {
  bool blank = true;
  for (const char *p = command; *p; p++) {
    // Where char is signed, a byte from 0x80 up would be negative and count as a control
    // character; as unsigned it passes, so UTF-8 names work.
    unsigned char c = static_cast<unsigned char>(*p);
    if (c < 0x20 || c == 0x7F) return "The printer command holds a control character.";
    if (c != ' ') blank = false;
  }
  return blank ? "No printer command given." : nullptr;
}

FILE *ps_create_temporary(std::string *name) {
  for (int attempt = 0; attempt < PS_TEMP_ATTEMPTS; attempt++) {
    std::string candidate =
        "quilmark" + std::to_string(random_int(10000, 64000)) + ".ps";
    // O_EXCL together with O_CREAT makes the open fail with EEXIST when the name is taken, so
    // check and creation are one step.
    int fd = open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) {
      if (errno == EEXIST) continue;  // someone else's file: keep off it
      // Other errors, such as a directory that cannot be written, would not go away with another
      // number.
      return nullptr;
    }
    FILE *fp = fdopen(fd, "w");
    if (!fp) {
      // When fdopen fails the descriptor is still ours, so it is closed and the new empty file
      // removed.
      close(fd);
      unlink(candidate.c_str());
      return nullptr;
    }
    *name = candidate;
    return fp;
  }
  return nullptr;
}

// The alert text for the printer command's outcome; "" for status 0.
static std::string ps_command_outcome(const std::string &line, int status) {
  // system gives -1 when it could not start or wait for a child. The shell uses 127 for a command
  // not found and 126 for one it cannot execute; a command ending with these numbers itself is
  // reported the same way.
  if (status == -1 || (WIFEXITED(status) && (WEXITSTATUS(status) == 126 || WEXITSTATUS(status) == 127)))
    return "Unable to run the printer command: " + line;
  if (WIFSIGNALED(status))
    return "The printer command was stopped by signal " +
           std::to_string(WTERMSIG(status)) + ": " + line;
  if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
    return "The printer command ended with status " +
           std::to_string(WEXITSTATUS(status)) + ": " + line;
  return "";
}

std::string ps_print_document(const char *command, const PsSettings &s) {
  if (const char *problem = ps_printer_command_problem(command)) return problem;
  std::string name;
  FILE *fp = ps_create_temporary(&name);
  if (!fp) return "Unable to open temporary buffer";
  write_ps_to_file(fp, "quilmark", s);
  // Closing flushes the buffer, so the command finds the whole text in the file.
  fclose(fp);
  std::string line = std::string(command) + " " + name;
  // Writes out this program's own buffered output before the command can produce any.
  fflush(nullptr);
  int status = system(line.c_str());
  // system returns only after the shell has ended, so the file is there while the shell runs.
  remove(name.c_str());
  return ps_command_outcome(line, status);
}
