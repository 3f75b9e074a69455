-- Reserved for a step other work adds at the same time; this branch keeps the numbering without a gap.
select 1;
