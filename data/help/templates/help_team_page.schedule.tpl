<h2>Team Page: schedule</h2>
<p>The club's games; a played one opens its box score.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
