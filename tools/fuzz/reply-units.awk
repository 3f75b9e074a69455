# Finds the reply units of the receive path in the sources given (every .cpp of src/, in a fixed order): what
# the families and the main window register with the dispatcher at start-up (RegisterReplyEntry,
# RegisterOwnCodeStep, RegisterOpenWindowFrameHandler), and the dispatcher's own cases (DispatchFrame). A
# unit is the registered function and every free function it names, as a call or as a pointer, transitively:
# among the functions of the same file first, else among those of its own folder (a family, or a layer). Its
# codes are the 16-bit constants (0x followed by four hex digits) in the registration, in those functions and in
# the file-scope lines (tables, constants) of their files.
#
# Prints tab-separated lines, units numbered from 1 in source order:
#   unit  <n>  <label>  <file of the registration>    e.g. "areas 25,34,35", "answer 0x0193", "dispatcher"
#   code  <n>  <code, upper-case hex>                 the unit's codes, each once
#   func  <n>  <file>  <line>  <function name>  <how> the unit's functions: "named" by the registration (the
#                                                     handler, or what a handler written in place calls), else
#                                                     "reached" from those
#   lost  <n>                                         a registration that names no function the sources define
#
# Functions are found as the project's sources write them: a definition starts at column 0 and its body ends at
# the next "}" at column 0. A member function (Class::Name) is followed from a function that names its class.

function folder_of(file,   rest) {
    rest = file
    if (rest ~ /^src\/devices\//)
        sub(/^src\/devices\/[^\/]+\//, "", rest)
    else
        sub(/^src\/[^\/]+\//, "", rest)
    return substr(file, 1, length(file) - length(rest))
}

# Notes the identifiers and the codes of one line for the region (a function, or a file's file-scope lines).
# A name reached through an object ("x.Name", "x->Name") is marked with a leading "."; a name handed on is noted
# for the folder: called as a global name ("::Name(", an interface's implementation handing on to the free
# function) or given as a value ("= Name;", "(Name)": a function put into a table or a registry).
function note_line(region, text,   rest, before, name) {
    rest = text
    while (match(rest, /[A-Za-z_][A-Za-z0-9_]*/)) {
        before = RSTART > 1 ? substr(rest, RSTART - 1, 1) : ""
        names[region] = names[region] " " (before == "." || before == ">" ? "." : "") substr(rest, RSTART, RLENGTH)
        rest = substr(rest, RSTART + RLENGTH)
    }
    rest = " " text
    while (match(rest, /[^A-Za-z0-9_>:]::[A-Za-z_][A-Za-z0-9_]*\(/)) {
        handed_on[folder_of(FILENAME) SUBSEP substr(rest, RSTART + 3, RLENGTH - 4)] = 1
        rest = substr(rest, RSTART + RLENGTH)
    }
    rest = text
    while (match(rest, /[=(,{&][ \t]*[A-Za-z_][A-Za-z0-9_]*[ \t]*[;,)}]/)) {
        name = substr(rest, RSTART + 1, RLENGTH - 2)
        gsub(/[ \t]/, "", name)
        handed_on[folder_of(FILENAME) SUBSEP name] = 1
        rest = substr(rest, RSTART + RLENGTH - 1)
    }
    rest = text
    while (match(rest, /0x[0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f]/)) {
        if (substr(rest, RSTART + RLENGTH, 1) !~ /[0-9A-Za-z_]/)
            codes[region] = codes[region] " " toupper(substr(rest, RSTART + 2, 4))
        rest = substr(rest, RSTART + RLENGTH)
    }
}

FNR == 1 {
    local_scope = 0
    region = ""
    scope = FILENAME SUBSEP 0
    region_file[scope] = FILENAME
    registering = 0
}

{
    text = $0
    sub(/\/\/.*/, "", text)
    if (text ~ /^#include/)
        next
    # An anonymous namespace's functions are the file's own.
    if (text ~ /^namespace[ \t]*\{/)
        local_scope = 1
    else if (local_scope && text ~ /^\}/)
        local_scope = 0

    # A registration: its text up to the closing parenthesis.
    if (!registering && text ~ /(^|[^A-Za-z0-9_])Register(ReplyEntry|OwnCodeStep|OpenWindowFrameHandler)\(/ \
        && text !~ /^[A-Za-z]/) {
        registering = 1
        depth = 0
        registration = ""
        start = text
        sub(/.*Register(ReplyEntry|OwnCodeStep|OpenWindowFrameHandler)\(/, "", start)
        kind = text
        sub(/\(.*/, "", kind)
        sub(/.*Register/, "", kind)
        depth = 1
        text_left = start
    } else if (registering) {
        text_left = text
    }
    if (registering) {
        for (i = 1; i <= length(text_left) && depth > 0; i++) {
            c = substr(text_left, i, 1)
            if (c == "(") depth++
            if (c == ")") depth--
        }
        registration = registration " " substr(text_left, 1, i - 1)
        if (depth == 0) {
            registering = 0
            add_unit(kind, FILENAME, registration)
        }
    }

    # A function definition at column 0 (not a declaration, not a statement).
    if (region == "" && text ~ /^[A-Za-z_][A-Za-z0-9_:<>,*& ]*[ *&]~?[A-Za-z_][A-Za-z0-9_:]*\(/ \
        && text !~ /;[ \t]*$/ && text !~ /^(return|else|if|for|while|switch|case|using|typedef) /) {
        name = text
        sub(/\(.*/, "", name)
        sub(/.*[ *&]/, "", name)
        region = FILENAME SUBSEP FNR
        region_file[region] = FILENAME
        region_line[region] = FNR
        region_name[region] = name
        if (name !~ /::/) {
            defined[name] = defined[name] " " region
            if (local_scope || text ~ /^static /)
                file_local[region] = 1
        } else if (name ~ /^[A-Za-z_][A-Za-z0-9_]*::[A-Za-z_][A-Za-z0-9_]*$/) {
            # A member function, followed where its class is named (a reply's own frame reader).
            split(name, parts, "::")
            member_defined[parts[1] SUBSEP parts[2]] = member_defined[parts[1] SUBSEP parts[2]] " " region
            has_members[parts[1]] = 1
        }
    }
    note_line(region == "" ? scope : region, text)
    # A named number at file scope (a device area), for the labels.
    if (region == "" && match(text, /[A-Za-z_][A-Za-z0-9_]* = [0-9]+;/)) {
        constant = substr(text, RSTART, RLENGTH - 1)
        split(constant, parts, " = ")
        number[FILENAME SUBSEP parts[1]] = parts[2]
    }
    if (region != "" && text ~ /^}/)
        region = ""
}

function add_unit(kind, file, registration,   label, head, list, n, i) {
    head = registration
    if (kind == "ReplyEntry") {
        match(head, /\{[^}]*\}/)
        n = split(substr(head, RSTART + 1, RLENGTH - 2), list, /[ ,]+/)
        label = ""
        for (i = 1; i <= n; i++)
            if (list[i] != "")
                label = label (label == "" ? "" : ",") ((file SUBSEP list[i]) in number ? number[file SUBSEP list[i]] : list[i])
        label = "areas " label
    } else if (kind == "OwnCodeStep") {
        match(head, /0x[0-9A-Fa-f]+/)
        label = "answer " substr(head, RSTART, RLENGTH)
    } else {
        label = head
        sub(/^ */, "", label)
        sub(/,.*/, "", label)
        label = "window " label
    }
    unit_count++
    unit_label[unit_count] = label
    unit_file[unit_count] = file
    unit_text[unit_count] = registration
}

# The functions a name stands for, seen from a function of `file`: those of the file, else those its folder
# shares (anywhere when `anywhere` is set and the folder has none); a function in an anonymous namespace or static
# is its file's own. A name reached through an object stands for the free function of that name only where the
# folder hands it on (note_line): an interface's implementation or a registry filled at start-up.
function resolve(name, file, anywhere,   found, n, i, list, result, scope) {
    scope = folder_of(file)
    if (name ~ /^\./) {
        name = substr(name, 2)
        if (!((scope SUBSEP name) in handed_on))
            return ""
    }
    if (!(name in defined))
        return ""
    n = split(defined[name], list, " ")
    result = ""
    for (i = 1; i <= n; i++)
        if (region_file[list[i]] == file)
            result = result " " list[i]
    if (result != "")
        return result
    for (i = 1; i <= n; i++)
        if (index(region_file[list[i]], scope) == 1 && !(list[i] in file_local))
            result = result " " list[i]
    if (result != "" || !anywhere)
        return result
    for (i = 1; i <= n; i++)
        if (!(list[i] in file_local))
            result = result " " list[i]
    return result
}

function walk(u,   queue, head, tail, r, n, i, list, found, k, m, more, seen, code_seen, c, cl, reached, file_scope, code, named, classes, cls) {
    split("", seen)
    split("", named)
    split("", code_seen)
    split("", queue)
    tail = 0
    # The registration's own names and codes.
    region_file["registration"] = unit_file[u]
    names["registration"] = ""
    codes["registration"] = ""
    note_line("registration", unit_text[u])
    n = split(names["registration"], list, " ")
    for (i = 1; i <= n; i++) {
        found = resolve(list[i], unit_file[u], 1)
        m = split(found, more, " ")
        for (k = 1; k <= m; k++) {
            queue[++tail] = more[k]
            named[more[k]] = 1
        }
    }
    cl = split(codes["registration"], c, " ")
    for (k = 1; k <= cl; k++)
        code_seen[c[k]] = 1
    for (head = 1; head <= tail; head++) {
        r = queue[head]
        if (r in seen)
            continue
        seen[r] = 1
        if (r in region_line) {
            print "func\t" u "\t" region_file[r] "\t" region_line[r] "\t" region_name[r] "\t" \
                (r in named ? "named" : "reached")
            reached++
        }
        cl = split(codes[r], c, " ")
        for (k = 1; k <= cl; k++)
            code_seen[c[k]] = 1
        file_scope = region_file[r] SUBSEP 0
        if (!(file_scope in seen))
            queue[++tail] = file_scope
        n = split(names[r], list, " ")
        split("", classes)
        for (i = 1; i <= n; i++)
            if (list[i] in has_members)
                classes[list[i]] = 1
        for (i = 1; i <= n; i++) {
            found = resolve(list[i], region_file[r], 0)
            if (list[i] ~ /^\./)
                for (cls in classes)
                    if ((cls SUBSEP substr(list[i], 2)) in member_defined)
                        found = found member_defined[cls SUBSEP substr(list[i], 2)]
            m = split(found, more, " ")
            for (k = 1; k <= m; k++)
                if (!(more[k] in seen))
                    queue[++tail] = more[k]
        }
    }
    for (code in code_seen)
        print "code\t" u "\t" code
    if (!reached)
        print "lost\t" u
}

END {
    for (u = 1; u <= unit_count; u++) {
        print "unit\t" u "\t" unit_label[u] "\t" unit_file[u]
        walk(u)
    }
    # The dispatcher's own cases.
    unit_count++
    unit_label[unit_count] = "dispatcher"
    unit_file[unit_count] = "src/comm/dispatch/zanDispatcher.cpp"
    unit_text[unit_count] = "DispatchFrame"
    print "unit\t" unit_count "\tdispatcher\t" unit_file[unit_count]
    walk(unit_count)
}
