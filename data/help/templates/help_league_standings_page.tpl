<h2>Standings</h2>
<p>The standings of every division, with games behind, the last ten games and the streak. Click a club to open its page.</p>
<div><a href="help_index.html">Help index</a></div>
