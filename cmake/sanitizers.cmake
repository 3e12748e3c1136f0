# Sanitizer build: filled in by the reliability work.
