<h2>Team Page: transactions minors</h2>
<p>The players of the minor league clubs.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
