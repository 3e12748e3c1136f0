# Install rules, desktop integration and the Debian package: filled in by the packaging work.
