<h2>League Configuration</h2>
<p>The structure of a league: sub-leagues, divisions and clubs.</p>
<div><a href="help_index.html">Help index</a></div>
