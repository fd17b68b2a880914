"""Runs a GoogleTest program under Wine, one process for each suite and several at once.

A suite that needs a device has a file tests/rigs/SUITE.sh, which scripts/wine reads before the start; the others
have tests/rigs/default.sh.

With CORL_LIBRARY set to a corl.hlb, the program runs against that library in place of the one built beside it.
"""
import os
import re
import shutil
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SUITE_TIME_LIMIT = 600  # each test has a shorter limit of its own, kept by the program
VERDICT = re.compile(r'\[ +(OK|FAILED|SKIPPED) +\] (\S+?)(,.*)? \((\d+) ms\)')


def run(program, arguments, suite=''):
    environment = dict(os.environ, CORL_TIME_LIMIT=str(SUITE_TIME_LIMIT))
    environment.pop('DISPLAY', None)
    rig = ROOT / 'tests' / 'rigs' / f'{suite}.sh'
    environment['CORL_RIG'] = str(rig if rig.exists() else ROOT / 'tests' / 'rigs' / 'default.sh')
    done = subprocess.run([ROOT / 'scripts' / 'wine', program, *arguments], env=environment, cwd=program.parent,
                          stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    return done.stdout.decode('gbk', 'replace').replace('\r', '')


def list_suites(program, pattern):
    output = run(program, ['--gtest_list_tests', f'--gtest_filter={pattern}'])
    suites, suite = {}, None
    for line in output.splitlines():
        if match := re.match(r'(\S+)\.(\s+#.*)?$', line):
            suite = match[1]
        elif suite and line.startswith('  '):
            suites.setdefault(suite, []).append(f'{suite}.{line.split()[0]}')
    if not suites:
        sys.exit(f'{output}No test matches {pattern}')
    return suites


def run_suite(program, suite, tests):
    """Answers {test: verdict}. A test that takes its process down fails, and the rest get a new process."""
    verdicts = {}
    while waiting := [test for test in tests if test not in verdicts]:
        output = run(program, ['--gtest_filter=' + ':'.join(waiting)], suite)
        reports = output.split('[ RUN      ] ')[1:]
        if not reports:
            print(f'{suite} did not start:\n{output}', flush=True)
            return verdicts | dict.fromkeys(waiting, 'FAILED')
        for report in reports:
            match = VERDICT.search(report)
            verdict = verdicts[report.split()[0]] = match[1] if match else 'FAILED'
            if verdict != 'OK' or os.environ.get('CORL_VERBOSE'):
                print(f'{verdict} {report[:match.end() if match else 20000]}\n', flush=True)
    return verdicts


def place(source, target):
    try:
        os.link(source, target)
    except OSError:
        shutil.copy2(source, target)


def is_program(path):
    with path.open('rb') as file:
        return file.read(2) == b'MZ'


def beside_library(program, library):
    """A copy of the program's folder in which LIBRARY is corl.hlb. A library finds its companions beside itself."""
    folder = program.parent / 'other-library'
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir()
    for item in program.parent.iterdir():
        if item.is_file() and is_program(item):  # the test program, the library and the peers
            place(item, folder / item.name)
    shutil.copytree(program.parent / 'independent', folder / 'independent', copy_function=place)
    (folder / 'corl.hlb').unlink()
    place(library, folder / 'corl.hlb')
    return folder / program.name


def main(program, pattern='*'):
    program = Path(program).resolve()
    if library := os.environ.get('CORL_LIBRARY'):
        program = beside_library(program, Path(library).resolve())
    suites = list_suites(program, pattern if re.search(r'[*:]', pattern) else f'*{pattern}*')
    largest_first = sorted(suites.items(), key=lambda item: -len(item[1]))
    verdicts = {}
    with ThreadPoolExecutor(int(os.environ.get('CORL_JOBS', min(os.cpu_count(), 8)))) as pool:
        for found in pool.map(lambda item: run_suite(program, *item), largest_first):
            verdicts |= found
    # A skipped test has checked nothing, so it fails like any other.
    failed = [test for test, verdict in verdicts.items() if verdict != 'OK']
    for test in failed:
        print('skipped:' if verdicts[test] == 'SKIPPED' else 'failed:', test)
    print(f'{len(verdicts) - len(failed)} passed, {len(failed)} failed')
    return bool(failed)


if __name__ == '__main__':
    sys.exit(main(*sys.argv[1:]))
