<h2>Team Page: transactions dl</h2>
<p>The disabled lists.</p>
<p>The other tabs of the screen are listed in the <a href="help_index.html">help index</a>.</p>
