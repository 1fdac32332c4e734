<h2>Team Page: transactions block</h2>
<p>Players you offer in trades.</p>
<p>The other tabs of the screen are listed in the <a href="help_index.html">help index</a>.</p>
