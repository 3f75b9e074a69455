-- User accounts and their rights. PSW holds a salted PBKDF2 hash ("pbkdf2-sha256$<iterations>$<salt>$<key>",
-- base64); a row from an older project may still hold the password in the clear, which the next good login
-- replaces by its hash. A new account may log in and read until an administrator changes its rights.
create table tblRight (
  UserName text primary key,
  PSW text not null default '',
  IsAdmin integer not null default 0,
  IsCanRead integer not null default 1,
  IsCanEdit integer not null default 0,
  IsCurrent integer not null default 1
);

-- The account that the login dialog offers, name and password filled in (the password is the name of the account),
-- when the program starts with a user level. It logs in only while tblRight holds that account with that
-- password: an installer who changes the password or removes the account turns the offer off.
create table tblDefaultLogIn (UserName text not null);
insert into tblDefaultLogIn (UserName) values ('admin');

-- The offered account of a new project: an administrator whose password is its name, stored hashed. An
-- installer changes it (or adds accounts and removes this one) before the project goes live.
insert into tblRight (UserName, PSW, IsAdmin, IsCanRead, IsCanEdit, IsCurrent)
  values ('admin', 'pbkdf2-sha256$100000$FzW5eQOYWb9EMKc3RmNVzQ==$VkEcTjn5lCvraCteobNKnqkb8Fjhv3PNgepZwpJ2pk8=', 1, 1, 1, 1);
