usage error: --points cannot be combined with --interface=lemon (see checker --help)
