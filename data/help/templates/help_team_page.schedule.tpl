<h2>Team Page: schedule</h2>
<p>The club's games; a played one opens its box score.</p>
<p>The other tabs of the screen are listed in the <a href="help_index.html">help index</a>.</p>
