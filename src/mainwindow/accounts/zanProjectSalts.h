#pragma once
// Every new project ships two secrets as salted hashes: the password of the account the login dialog offers
// (its password is its name) and the MAC editor's service password. Both hashes come from the schema, so every
// project would carry the same salts and one precomputed table would serve them all. On the first start of a
// new project each is hashed again with a fresh random salt; the passwords stay the same.

// Re-hashes each shipped secret that still is its shipped password, in one transaction (both or neither). A
// secret an installer has changed is left alone. False when a statement failed.
bool GiveShippedSecretsOwnSalts();
