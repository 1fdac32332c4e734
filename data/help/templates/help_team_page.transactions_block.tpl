<h2>Team Page: transactions block</h2>
<p>Players you offer in trades.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
