#!/bin/sh
# Runs the engine its arguments name without exec, as many launch scripts
# do: the shell stays, with the engine as its child.
"$@"
