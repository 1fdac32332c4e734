<h2>League Transactions</h2>
<p>Free agents, the draft, waivers, trades, the trading block and the personnel market of the league, and the log of every move.</p>
<div><a href="help_index.html">Help index</a></div>
