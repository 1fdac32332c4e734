<h2>League Transactions: transactions waivers</h2>
<p>Players on waivers.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
