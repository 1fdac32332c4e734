<h2>League Transactions: draft lists</h2>
<p>Your draft lists.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
