-- The load output test's interval is kept in seconds (2 to 60); the row shipped before held a value in
-- milliseconds, which the test window never accepted.
update tblTestCMDAddr set IntervalOfLoadOutput=2 where IntervalOfLoadOutput=2000;

-- The service password that lets a circuit monitor restart a module's current measurement, kept as a salted
-- PBKDF2 hash ("pbkdf2-sha256$<iterations>$<salt>$<key>", base64) like the account passwords. The shipped value
-- is the modules' long-standing service password; the first start gives the row a salt of its own, and a maker
-- replaces the row to change it.
create table tblCurrentInitPassword (PSW text not null);
insert into tblCurrentInitPassword (PSW)
  values ('pbkdf2-sha256$100000$z0ymdV+5l7AePAYpqobDgw==$GEtfOx8usFE0oHwE1L5B6iikur/aW7+0+0XGNWW4HHM=');
