# Orca for a test: no speech server, so that it never waits for audio; its
# speech is still written to its debug log, line by line as it speaks, for
# the test to follow. No braille, no sounds.
import orca.debug as debug
import orca.settings as settings

settings.speechServerFactory = "no-speech-server"
settings.speechFactoryModules = []
settings.enableBraille = False
settings.enableSound = False
if debug.debugFile is not None:
    debug.debugFile.reconfigure(line_buffering=True)
