<h2>Team Page: strategy</h2>
<p>How the manager runs the games: stealing, bunting, pitching changes.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
