<h2>Team Page: transactions minors</h2>
<p>The players of the minor league clubs.</p>
<p>The other tabs of the screen are listed in the <a href="help_index.html">help index</a>.</p>
